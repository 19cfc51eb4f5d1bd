#pragma once

#include <span>
#include <string_view>

// The format codes of the Format menu, the list the format dialog offers, and
// what kind of format a code is.
namespace engine {

inline constexpr std::string_view kFormatGeneral = "General";
inline constexpr std::string_view kFormatCurrency0 = "$#,##0_);($#,##0)";
inline constexpr std::string_view kFormatCurrency2 = "$#,##0.00_);($#,##0.00)";
inline constexpr std::string_view kFormatFixed0 = "0";
inline constexpr std::string_view kFormatFixed2 = "0.00";
inline constexpr std::string_view kFormatThousands0 = "#,##0";
inline constexpr std::string_view kFormatThousands2 = "#,##0.00";
inline constexpr std::string_view kFormatPercent0 = "0%";
inline constexpr std::string_view kFormatPercent2 = "0.00%";
inline constexpr std::string_view kFormatFraction1 = "# ?/?";
inline constexpr std::string_view kFormatFraction2 =
    "# ??"
    "/??";  // split: no trigraph
inline constexpr std::string_view kFormatScientific = "0.00E+00";
inline constexpr std::string_view kFormatMDYY = "m/d/yy";
inline constexpr std::string_view kFormatMDYYYY = "m/d/yyyy";
inline constexpr std::string_view kFormatDMMMYY = "d-mmm-yy";
inline constexpr std::string_view kFormatDMMM = "d-mmm";
inline constexpr std::string_view kFormatMMMYY = "mmm-yy";
inline constexpr std::string_view kFormatHMMAMPM = "h:mm AM/PM";
inline constexpr std::string_view kFormatHMMSSAMPM = "h:mm:ss AM/PM";
inline constexpr std::string_view kFormatHMM = "h:mm";
inline constexpr std::string_view kFormatHMMSS = "h:mm:ss";
inline constexpr std::string_view kFormatMDYYHMM = "m/d/yyyy h:mm";
inline constexpr std::string_view kFormatElapsedHMMSS = "[h]:mm:ss";
inline constexpr std::string_view kFormatText = "@";

// The codes the format dialog lists, General first, in dialog order.
std::span<const std::string_view> builtinFormatCodes();

enum class FormatCategory {
    General,
    Number,    // fixed decimals, thousands separators
    Currency,  // a currency sign
    Percent,
    Fraction,
    Scientific,
    Date,      // date codes only
    Time,      // time codes only (elapsed included)
    DateTime,  // both
    Text,      // text placeholder only
};

struct FormatInfo {
    FormatCategory category = FormatCategory::General;
    int decimals = 0;        // digits after the point in the first section
    bool thousands = false;  // thousands separator in the first section
    bool negativeInParentheses = false;
    bool hasColor = false;
};

// What kind of format a code is, judged by its first section. A code that
// cannot be compiled counts as General.
FormatInfo classifyFormat(std::string_view code);

inline bool isDateOrTimeFormat(std::string_view code) {
    auto c = classifyFormat(code).category;
    return c == FormatCategory::Date || c == FormatCategory::Time || c == FormatCategory::DateTime;
}

}  // namespace engine
