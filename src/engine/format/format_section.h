#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The compiled form of one section of a number format code.
namespace engine {

enum class TokenKind : uint8_t {
    Literal,       // text shown as it stands
    Digit,         // 0 # ? placeholder (`ch`)
    Point,         // decimal point
    Percent,       // "%": shown, and the value is taken times 100
    Exponent,      // E+ / E-: `ch` is '+' or '-', `text` "E" or "e"
    Slash,         // fraction bar
    Denominator,   // fixed fraction denominator, `count`
    TextValue,     // "@"
    General,       // "General" inside a section
    Year,          // y.. (`count` letters)
    Month,         // m.. as month
    Minute,        // m / mm as minutes
    Day,           // d..
    Hour,          // h..
    Second,        // s..
    SubSecond,     // .0 .00 .000 after seconds (`count` digits)
    ElapsedHours,  // [h] [hh]
    ElapsedMinutes,
    ElapsedSeconds,
    AmPm,  // AM/PM or A/P; `text` as written
};

struct FormatToken {
    TokenKind kind = TokenKind::Literal;
    char ch = 0;
    int count = 0;
    std::string text;
};

enum class SectionKind : uint8_t { General, Number, Scientific, Fraction, DateTime, Text, Literal };

enum class ConditionOp : uint8_t { Less, LessEqual, Greater, GreaterEqual, Equal, NotEqual };

struct FormatCondition {
    ConditionOp op = ConditionOp::Equal;
    double operand = 0;
    bool holds(double v) const;
    // True when the condition holds for negative values only.
    bool onlyNegative() const;
};

struct FormatSection {
    SectionKind kind = SectionKind::General;
    std::vector<FormatToken> tokens;
    std::optional<uint32_t> color;
    std::optional<FormatCondition> condition;
    // Number, Scientific and Fraction sections:
    bool grouping = false;    // thousands separator
    int scalePower = 0;       // +2 per "%", -3 per scaling comma
    int decimals = 0;         // placeholders after the point
    bool twelveHour = false;  // DateTime: AM/PM present
    int secondDecimals = 0;   // DateTime: digits of fractions of a second
    int slashIndex = -1;      // Fraction: index of the bar in `tokens`
    int numeratorBegin = -1;  // Fraction: first numerator placeholder
};

// Splits and compiles a whole code; nothing (with a message) when it cannot be used.
std::optional<std::vector<FormatSection>> compileFormatCode(const std::string& code,
                                                            std::string* error);

// Renders |value| under a number-like section (no sign added).
std::string renderNumberSection(const FormatSection& s, double absValue);
std::string renderScientificSection(const FormatSection& s, double absValue);
std::string renderFractionSection(const FormatSection& s, double absValue);
// Nothing when the serial cannot be shown as a date or time.
std::optional<std::string> renderDateTimeSection(const FormatSection& s, double serial);
// Literals and "@" filled with `text`.
std::string renderTextSection(const FormatSection& s, const std::string& text);

}  // namespace engine
