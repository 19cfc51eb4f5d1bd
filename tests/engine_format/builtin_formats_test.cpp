#include "engine/format/builtin_formats.h"

#include <gtest/gtest.h>

#include "engine/format/number_format.h"

namespace engine {
namespace {

TEST(BuiltinFormats, EveryListedCodeCompiles) {
    ASSERT_FALSE(builtinFormatCodes().empty());
    EXPECT_EQ(builtinFormatCodes().front(), kFormatGeneral);
    for (std::string_view code : builtinFormatCodes()) {
        EXPECT_TRUE(NumberFormat::compile(code)) << code;
    }
}

TEST(BuiltinFormats, Classify) {
    struct Case {
        std::string_view code;
        FormatCategory category;
        int decimals;
        bool thousands;
    };
    const Case cases[] = {
        {kFormatGeneral, FormatCategory::General, 0, false},
        {"", FormatCategory::General, 0, false},
        {"[Red", FormatCategory::General, 0, false},
        {kFormatFixed0, FormatCategory::Number, 0, false},
        {kFormatFixed2, FormatCategory::Number, 2, false},
        {kFormatThousands2, FormatCategory::Number, 2, true},
        {kFormatCurrency0, FormatCategory::Currency, 0, true},
        {kFormatCurrency2, FormatCategory::Currency, 2, true},
        {kFormatPercent0, FormatCategory::Percent, 0, false},
        {kFormatPercent2, FormatCategory::Percent, 2, false},
        {kFormatFraction1, FormatCategory::Fraction, 0, false},
        {kFormatFraction2, FormatCategory::Fraction, 0, false},
        {kFormatScientific, FormatCategory::Scientific, 2, false},
        {kFormatMDYY, FormatCategory::Date, 0, false},
        {kFormatDMMMYY, FormatCategory::Date, 0, false},
        {kFormatHMMAMPM, FormatCategory::Time, 0, false},
        {kFormatElapsedHMMSS, FormatCategory::Time, 0, false},
        {kFormatMDYYHMM, FormatCategory::DateTime, 0, false},
        {kFormatText, FormatCategory::Text, 0, false},
    };
    for (const auto& c : cases) {
        const FormatInfo info = classifyFormat(c.code);
        EXPECT_EQ(info.category, c.category) << c.code;
        EXPECT_EQ(info.decimals, c.decimals) << c.code;
        EXPECT_EQ(info.thousands, c.thousands) << c.code;
    }
    EXPECT_TRUE(classifyFormat(kFormatCurrency2).negativeInParentheses);
    EXPECT_FALSE(classifyFormat(kFormatFixed2).negativeInParentheses);
    EXPECT_TRUE(classifyFormat("0;[Red]-0").hasColor);
    EXPECT_TRUE(isDateOrTimeFormat("h:mm"));
    EXPECT_FALSE(isDateOrTimeFormat("0.00"));
}

}  // namespace
}  // namespace engine
