/*
 * Walks a text one UTF-8 sequence at a time and copies what a workbook's XML can hold. A byte that
 * starts no valid sequence is rewritten as two bytes, so the result is valid UTF-8 whatever came
 * in and may be longer than the input.
 */
#include "engine/file/workbook/workbook_text.h"

namespace engine {

namespace {

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// The length of the valid UTF-8 sequence at text[i], 0 when none starts there.
size_t sequenceLength(std::string_view text, size_t i) {
    // Reads 0 past the end; as 0 is no continuation byte, a sequence cut off by the end of the
    // text counts as invalid.
    auto at = [&](size_t k) -> unsigned char {
        return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0;
    };
    unsigned char c = at(0);
    if (c < 0x80) return 1;
    // 0xC0 and 0xC1 are left out because they could only start overlong forms.
    if (c >= 0xC2 && c <= 0xDF) return isContinuation(at(1)) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        unsigned char low = c == 0xE0 ? 0xA0 : 0x80;   // no overlong forms
        unsigned char high = c == 0xED ? 0x9F : 0xBF;  // no surrogates
        return at(1) >= low && at(1) <= high && isContinuation(at(2)) ? 3 : 0;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        unsigned char low = c == 0xF0 ? 0x90 : 0x80;
        unsigned char high = c == 0xF4 ? 0x8F : 0xBF;  // up to U+10FFFF
        return at(1) >= low && at(1) <= high && isContinuation(at(2)) && isContinuation(at(3)) ? 4
                                                                                               : 0;
    }
    return 0;
}

}  // namespace

std::string workbookText(std::string_view text, ControlChars controls) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        size_t length = sequenceLength(text, i);
        if (length == 0) {  // a Latin-1 byte
            unsigned char c = static_cast<unsigned char>(text[i]);
            // Bytes below 0x80 never get here, so two bytes are enough: 0xE9 becomes 0xC3 0xA9.
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
            ++i;
            continue;
        }
        std::string_view sequence = text.substr(i, length);
        i += length;
        if (length == 1) {
            char c = sequence[0];
            bool control =
                static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r';
            // A zero byte goes even with Keep, since it would end the text early for a caller that
            // passes it on as a C string.
            if (c == '\0' || (control && controls == ControlChars::LeaveOut)) continue;
        } else if (sequence == "\xEF\xBF\xBE" || sequence == "\xEF\xBF\xBF") {
            continue;
        }
        out += sequence;
    }
    return out;
}

}  // namespace engine
