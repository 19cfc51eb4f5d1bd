#include <cstring>

#include "platform/core/prompts.h"
#include "platform/core/window.h"
#include "util/j_func.h"
#include "util/utf8_letter.h"

namespace {

// A character of 33 or more as a signed value, or the start of a UTF-8 letter.
bool printable(const char* s) {
    return static_cast<signed char>(*s) >= 33 || util::utf8SequenceAt(s) > 0;
}

bool asciiLetterOrDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool splits(char c, bool separators) {
    if (c == ' ' || c == '\t' || c == '\0') return true;
    return separators && (c == '-' || c == '/' || c == ',' || c == '.');
}

// Copies [from, from + length) into `out`, cut to size - 1, and terminates it.
void copyCut(char* out, std::size_t size, const char* from, std::size_t length) {
    if (size == 0) return;
    if (length > size - 1) length = size - 1;
    std::memcpy(out, from, length);
    out[length] = '\0';
}

}  // namespace

void JARemoveFirstWord(char* word, std::size_t wordSize, char* rest, std::size_t restSize,
                       const char* text, std::uint16_t separators) {
    copyCut(word, wordSize, "", 0);
    copyCut(rest, restSize, "", 0);
    if (!printable(text))
        platform::MessageBox(platform::GetActiveWindow(),
                             "A character needs to be at the start of a line",
                             "APP_API - Read Error!", platform::MessageBoxButtons::Ok,
                             platform::MessageBoxIcon::Error);

    std::size_t split = 0;
    while (!splits(text[split], separators != 0)) ++split;
    copyCut(word, wordSize, text, split);

    const char* kept = text + split;
    while (*kept) {
        if (separators ? asciiLetterOrDigit(*kept) || util::utf8SequenceAt(kept) > 0
                       : printable(kept))
            break;
        ++kept;
    }
    copyCut(rest, restSize, kept, std::strlen(kept));
}
