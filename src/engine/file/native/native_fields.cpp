/*
 * Turns numbers, colours and enum values into the text of a single field and back, so that what
 * the native writer spells the reader can take in. The parse functions give std::nullopt for text
 * they refuse and leave the error message to the caller. Enum names sit in fixed tables where a
 * name's position is the enum's value, so one table serves both directions. No state is kept
 * between calls, and the functions can be used in any order.
 */
#include "engine/file/native/native_fields.h"

#include <charconv>
#include <cmath>
#include <iterator>

#include "engine/format/short_decimal.h"

namespace engine::native {

namespace {
template <typename E, size_t N>
std::optional<E> lookup(const char* const (&names)[N], std::string_view text) {
    for (size_t i = 0; i < N; ++i)
        if (text == names[i]) return static_cast<E>(i);
    return std::nullopt;
}
// An index outside the table gives "?", which no table holds, so lookup would refuse it when read
// back.
template <size_t N>
const char* nameOf(const char* const (&names)[N], size_t index) {
    return index < N ? names[index] : "?";
}

// Names must stay in the order of the enum's values: "dashed" is entry 3 and so reads as the
// BorderStyle of value 3. The static_assert below checks how many names there are, not their
// order.
const char* const kBorderStyles[] = {"none",   "thin",  "medium", "dashed",
                                     "dotted", "thick", "double", "hair"};
const char* const kHAligns[] = {"general", "left", "center", "right", "fill"};
const char* const kVAligns[] = {"bottom", "center", "top"};
const char* const kPapers[] = {"letter", "legal", "a4", "a5", "executive"};
static_assert(std::size(kBorderStyles) == kBorderStyleCount);
}  // namespace

std::string numberText(double value) {
    char buf[32];
    // A whole number without trailing zeros (a date, most counts) is its
    // digits, which is what the shortest form gives too, at a fraction of
    // the cost; 0 and 100000 (shortest "1e+05") take the general way.
    if (value == std::trunc(value) && std::fabs(value) < 1e15 && value != 0) {
        const long long whole = static_cast<long long>(value);
        // A multiple of ten goes the general way, which picks the shorter of plain digits and
        // exponent: 120 stays "120".
        if (whole % 10 != 0) {
            auto [end, ec] = std::to_chars(buf, buf + sizeof buf, whole);
            return std::string(buf, end);
        }
    }
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, end);
}

std::optional<double> parseNumber(std::string_view text) {
    const bool minus = !text.empty() && text[0] == '-';
    if (auto quick = readShortDecimal(text.substr(minus ? 1 : 0))) return minus ? -*quick : *quick;
    double value = 0;
    // from_chars accepts "inf" and "nan" and stops without an error at the x of "12x"; the tests
    // of isfinite and `end` refuse these.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Both limits are included. Empty text, a leading "+", trailing characters and a value too large
// for long are refused.
std::optional<long> parseInt(std::string_view text, long min, long max) {
    long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max)
        return std::nullopt;
    return value;
}

std::optional<uint32_t> parseHex32(std::string_view text) {
    if (text.size() != 8) return std::nullopt;
    uint32_t value = 0;
    for (char c : text) {
        // Lower-case digits are refused; hex32Text writes capitals.
        int digit = (c >= '0' && c <= '9') ? c - '0' : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
        if (digit < 0) return std::nullopt;
        value = (value << 4) | uint32_t(digit);
    }
    return value;
}

std::string hex32Text(uint32_t value) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out(8, '0');
    // Fills from the last digit back, so 0xFF00 gives "0000FF00".
    for (int i = 7; i >= 0; --i, value >>= 4) out[i] = digits[value & 0xF];
    return out;
}

std::string colorText(Color color) {
    // Has to come before the channels are taken apart, or the absence of a colour would be spelled
    // as six digits.
    if (color == kNoColor) return "none";
    static const char digits[] = "0123456789ABCDEF";
    uint32_t rgbValue =
        (uint32_t(redOf(color)) << 16) | (uint32_t(greenOf(color)) << 8) | blueOf(color);
    std::string out(6, '0');
    for (int i = 5; i >= 0; --i, rgbValue >>= 4) out[i] = digits[rgbValue & 0xF];
    return out;
}

std::optional<Color> parseColor(std::string_view text) {
    if (text == "none") return kNoColor;
    if (text.size() != 6) return std::nullopt;
    uint32_t value = 0;
    // Takes lower-case digits too, unlike parseHex32. "FF8000" becomes 0xFF8000, which the shifts
    // below split into 255, 128 and 0.
    auto [end, ec] = std::from_chars(text.data(), text.data() + 6, value, 16);
    if (ec != std::errc() || end != text.data() + 6) return std::nullopt;
    return rgb(uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value));
}

const char* borderStyleName(BorderStyle s) {
    return nameOf(kBorderStyles, size_t(s));
}
std::optional<BorderStyle> parseBorderStyle(std::string_view t) {
    return lookup<BorderStyle>(kBorderStyles, t);
}
const char* hAlignName(HAlign a) {
    return nameOf(kHAligns, size_t(a));
}
std::optional<HAlign> parseHAlign(std::string_view t) {
    return lookup<HAlign>(kHAligns, t);
}
const char* vAlignName(VAlign a) {
    return nameOf(kVAligns, size_t(a));
}
std::optional<VAlign> parseVAlign(std::string_view t) {
    return lookup<VAlign>(kVAligns, t);
}
const char* paperName(Paper p) {
    return nameOf(kPapers, size_t(p));
}
std::optional<Paper> parsePaper(std::string_view t) {
    return lookup<Paper>(kPapers, t);
}

}  // namespace engine::native
