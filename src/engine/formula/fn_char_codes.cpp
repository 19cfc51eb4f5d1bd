#include <cmath>
#include <string>

#include "engine/formula/fn_support.h"
#include "platform/services/utf8.h"

namespace engine {

namespace {

// Characters 128..159 of the Windows Western code page that CHAR and CODE
// use; the five unassigned codes stay control characters.
constexpr char32_t kHighCodes[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t charOfCode(int code) {
    return code >= 128 && code < 160 ? kHighCodes[code - 128] : static_cast<char32_t>(code);
}

std::string utf8(char32_t c) {
    std::string s;
    platform::appendUtf8(s, c);
    return s;
}

// The first character of a UTF-8 text; a broken sequence reads as its first byte.
char32_t firstChar(std::string_view s) {
    unsigned char b = static_cast<unsigned char>(s[0]);
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    if (extra == 0 || s.size() <= static_cast<size_t>(extra)) return b;
    char32_t c = b & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        unsigned char next = static_cast<unsigned char>(s[static_cast<size_t>(i)]);
        if ((next & 0xC0) != 0x80) return b;
        c = (c << 6) | (next & 0x3F);
    }
    return c;
}

// CHAR(code): the character of a code 1..255.
Value fnChar(Args& a) {
    double n;
    Value err;
    if (!numberArg(a, 0, n, err)) return err;
    n = std::trunc(n);
    if (n < 1 || n > 255) return Value::error(ErrorCode::Value);
    return Value::text(utf8(charOfCode(static_cast<int>(n))));
}

// CODE(text): the code of the first character; 63 ("?") for one without a code.
Value fnCode(Args& a) {
    std::string s;
    Value err;
    if (!textArg(a, 0, s, err)) return err;
    if (s.empty()) return Value::error(ErrorCode::Value);
    char32_t c = firstChar(s);
    if (c < 128 || (c >= 160 && c < 256)) return Value::number(static_cast<double>(c));
    for (int i = 0; i < 32; ++i)
        if (kHighCodes[i] == c) return Value::number(128 + i);
    return Value::number('?');
}

// CLEAN(text): the text without control characters (codes 0..31).
Value fnClean(Args& a) {
    std::string s;
    Value err;
    if (!textArg(a, 0, s, err)) return err;
    std::string out;
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 32) out += c;
    return Value::text(out);
}

// clang-format off
const FunctionInfo kCharCodes[] = {
    {"CHAR", fnChar, 1, 1},
    {"CODE", fnCode, 1, 1},
    {"CLEAN", fnClean, 1, 1},
};
// clang-format on

}  // namespace

std::span<const FunctionInfo> charCodeFunctions() {
    return kCharCodes;
}

}  // namespace engine
