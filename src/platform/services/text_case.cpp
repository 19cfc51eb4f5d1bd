#include "platform/services/text_case.h"

#include <cstring>

namespace platform {
namespace {

// Lower-cases the character starting at text[i] within its own bytes;
// returns how many bytes it has.
size_t lowerAt(char* text, size_t i, size_t n) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 'A' && c <= 'Z') {
        text[i] = static_cast<char>(c + 32);
        return 1;
    }
    // U+00C0..U+00DE except U+00D7 (multiplication sign): C3 80..C3 9E.
    if (c == 0xC3 && i + 1 < n && (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) {
        unsigned char d = static_cast<unsigned char>(text[i + 1]);
        if (d >= 0x80 && d <= 0x9E && d != 0x97) text[i + 1] = static_cast<char>(d + 0x20);
        return 2;
    }
    return 1;
}

}  // namespace

std::string lowerCase(std::string_view text) {
    std::string out(text);
    for (size_t i = 0; i < out.size();) i += lowerAt(out.data(), i, out.size());
    return out;
}

char* AnsiLower(char* text) {
    size_t n = std::strlen(text);
    for (size_t i = 0; i < n;) i += lowerAt(text, i, n);
    return text;
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && lowerCase(a) == lowerCase(b);
}

}  // namespace platform
