#include "engine/formula/text_case.h"

#include "platform/services/utf8.h"

namespace engine {

namespace {

// Decodes one character; a broken sequence gives its first byte.
char32_t nextChar(std::string_view s, size_t& i) {
    unsigned char b = static_cast<unsigned char>(s[i]);
    size_t len = b < 0x80           ? 1
                 : (b >> 5) == 0x6  ? 2
                 : (b >> 4) == 0xE  ? 3
                 : (b >> 3) == 0x1E ? 4
                                    : 0;
    if (len <= 1 || i + len > s.size()) {
        ++i;
        return b;
    }
    char32_t c = b & (0xFF >> (len + 1));
    for (size_t k = 1; k < len; ++k) {
        unsigned char cont = static_cast<unsigned char>(s[i + k]);
        if ((cont & 0xC0) != 0x80) {
            ++i;
            return b;
        }
        c = (c << 6) | (cont & 0x3F);
    }
    i += len;
    return c;
}

bool isUpper(char32_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
}
bool isLower(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7);
}
bool isLetter(char32_t c) {
    return isUpper(c) || isLower(c) || c > 0xFF;
}
char32_t toLower(char32_t c) {
    return isUpper(c) ? c + 0x20 : c;
}
char32_t toUpper(char32_t c) {
    return isLower(c) ? c - 0x20 : c;
}

// Re-encodes `s` with `map` applied to each character; broken bytes stay.
template <typename Map>
std::string mapped(std::string_view s, Map&& map) {
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        size_t start = i;
        char32_t c = nextChar(s, i);
        if (i - start == 1 && static_cast<unsigned char>(s[start]) >= 0x80) {
            out += s[start];  // not a character of its own
            continue;
        }
        platform::appendUtf8(out, map(c));
    }
    return out;
}

}  // namespace

char32_t nextFoldedChar(std::string_view s, size_t& i) {
    return toLower(nextChar(s, i));
}

std::string upperText(std::string_view s) {
    return mapped(s, toUpper);
}
std::string lowerText(std::string_view s) {
    return mapped(s, toLower);
}

std::string properText(std::string_view s) {
    bool inWord = false;
    return mapped(s, [&](char32_t c) {
        char32_t r = inWord ? toLower(c) : toUpper(c);
        inWord = isLetter(c);
        return r;
    });
}

}  // namespace engine
