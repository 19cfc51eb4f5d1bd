#include "engine/format/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/format/builtin_formats.h"
#include "engine/format/date_serial.h"

namespace engine {
namespace {

struct Case {
    double value;
    const char* code;
    const char* text;
};

// "# ??/??" written so that it is no trigraph.
const char* const kTwoDigitFraction = "# ?\?/?\?";

std::string show(double v, std::string_view code) {
    auto f = NumberFormat::compile(code);
    if (!f) return "<no format>";
    return f->formatNumber(v).text;
}

void expectAll(const std::vector<Case>& cases) {
    for (const auto& c : cases) {
        EXPECT_EQ(show(c.value, c.code), c.text) << c.value << " under " << c.code;
    }
}

TEST(NumberFormat, General) {
    expectAll({
        {0, "General", "0"},
        {1, "General", "1"},
        {-1, "General", "-1"},
        {0.1 + 0.2, "General", "0.3"},
        {1.0 / 3, "General", "0.333333333"},
        {2.0 / 3, "General", "0.666666667"},
        {-2.0 / 3, "General", "-0.666666667"},
        {1234.5, "General", "1234.5"},
        {123456789, "General", "123456789"},
        {12345678901.0, "General", "12345678901"},
        {123456789012.0, "General", "1.23457E+11"},
        {99999999999.7, "General", "1E+11"},
        {1234567.891234, "General", "1234567.891"},
        {0.0001, "General", "0.0001"},
        {0.00012345678, "General", "0.000123457"},
        {0.00001, "General", "1E-05"},
        {0.0000123456, "General", "1.23456E-05"},
        {1e100, "General", "1E+100"},
        {1.23456789e100, "General", "1.2346E+100"},
        {-1.5e-20, "General", "-1.5E-20"},
        {1e15, "General", "1E+15"},
        {35079, "", "35079"},
    });
}

TEST(NumberFormat, MenuFormats) {
    expectAll({
        {1234.567, "$#,##0_);($#,##0)", "$1,235 "},
        {-1234.567, "$#,##0_);($#,##0)", "($1,235)"},
        {0, "$#,##0_);($#,##0)", "$0 "},
        {1234.5, "$#,##0.00_);($#,##0.00)", "$1,234.50 "},
        {-5, "$#,##0.00_);($#,##0.00)", "($5.00)"},
        {1234567.891, "$#,##0.00_);($#,##0.00)", "$1,234,567.89 "},
        {0.5, "0", "1"},
        {1.5, "0", "2"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {2.675, "0.00", "2.68"},
        {1.005, "0.00", "1.01"},
        {-1.005, "0.00", "-1.01"},
        {1234.5, "0.00", "1234.50"},
        {9.995, "0.00", "10.00"},
        {999999.5, "#,##0", "1,000,000"},
        {0.15, "0%", "15%"},
        {0.155, "0%", "16%"},
        {0.15, "0.00%", "15.00%"},
        {-0.0525, "0.00%", "-5.25%"},
        {1.25, "# ?/?", "1 1/4"},
        {0.5, "# ?/?", " 1/2"},
        {2, "# ?/?", "2    "},
        {0, "# ?/?", "0    "},
        {1.0 / 3, "# ?/?", " 1/3"},
        {3.14159265, "# ?/?", "3 1/7"},
        {-1.75, "# ?/?", "-1 3/4"},
        {0.99, "# ?/?", "1    "},
        {1.0 / 3, kTwoDigitFraction, "  1/3 "},
        {3.14159265, kTwoDigitFraction, "3 14/99"},
        {0.123, kTwoDigitFraction, "  8/65"},
        {12345, "0.00E+00", "1.23E+04"},
        {0.000123, "0.00E+00", "1.23E-04"},
        {-12345, "0.00E+00", "-1.23E+04"},
        {0, "0.00E+00", "0.00E+00"},
        {9.999e9, "0.00E+00", "1.00E+10"},
        {1e100, "0.00E+00", "1.00E+100"},
        {35079, "m/d/yy", "1/15/96"},
        {0.4375, "h:mm AM/PM", "10:30 AM"},
        {0.9375, "h:mm AM/PM", "10:30 PM"},
        {0, "h:mm AM/PM", "12:00 AM"},
        {0.5, "h:mm AM/PM", "12:00 PM"},
    });
}

TEST(NumberFormat, NegativeThatRoundsToZeroKeepsItsSign) {
    expectAll({
        {-0.001, "0.00", "-0.00"},
        {-0.4, "0", "-0"},
        {-0.4, "$#,##0_);($#,##0)", "($0)"},
        {-0.004, "0.00;(0.00)", "(0.00)"},
        {-0.00001, "0.00%", "-0.00%"},
        {-0.4, "0;-0;\"zero\"", "-0"},
        {-0.001, "General", "-0.001"},
    });
}

TEST(NumberFormat, Placeholders) {
    expectAll({
        {5, "00000", "00005"},
        {123456, "000", "123456"},
        {0, "#", ""},
        {0.5, "#.##", ".5"},
        {5, "#.##", "5."},
        {5, "0.##", "5."},
        {5.1, "0.0#", "5.1"},
        {5.125, "0.0#", "5.13"},
        {5, "???.??", "  5.  "},
        {12.5, "???.??", " 12.5 "},
        {1234567, "#,##0", "1,234,567"},
        {123, "#,##0", "123"},
        {12, "00,000", "00,012"},
        {1234567, "#,", "1235"},
        {1234567, "#,##0,", "1,235"},
        {1234567890, "0.0,,", "1234.6"},
        {1234567, "#,##0.0,,\" M\"", "1.2 M"},
        {12.5, ".00", "12.50"},
        {0.25, "0.0%%", "2500.0%%"},
        {5, "\"Total: \"0", "Total: 5"},
        {5, "0\" units\"", "5 units"},
        {5, "\\$0", "$5"},
        {5, "0_)", "5 "},
        {5, "**0", "5"},
        {5, "0*-", "5"},
        {-5, "$0", "-$5"},
        {1.5, "0 \"1/2\"", "2 1/2"},
        {123456789012345678.0, "0", "123456789012346000"},
        {0.1234, "[$EUR-407] 0.00", "EUR 0.12"},
        {5, "[$-409]0.0", "5.0"},
    });
}

TEST(NumberFormat, Sections) {
    expectAll({
        {5, "0;(0)", "5"},
        {-5, "0;(0)", "(5)"},
        {0, "0;(0)", "0"},
        {0, "0;(0);\"nil\"", "nil"},
        {-5, "0;;0", ""},
        {5, ";;;", ""},
        {-5, "0.00;-0.00", "-5.00"},
        {5, "[>100]\"big\";\"small\"", "small"},
        {500, "[>100]\"big\";\"small\"", "big"},
        {150, "[>100]0.0;[<0]\"neg\";0", "150.0"},
        {-3, "[>100]0.0;[<0]\"neg\";0", "neg"},
        {50, "[>100]0.0;[<0]\"neg\";0", "50"},
        {-3, "[<=100]0;0.00", "-3"},
        {50, "[>100]0;[>60]0.0", "########"},
        {50, "[>100]0.0", "50.0"},
        {-5, "General;-General", "-5"},
        {-5, "\"x\"", "-x"},
    });
}

TEST(NumberFormat, AccountingLayout) {
    const char* code = "_($* #,##0.00_);_($* (#,##0.00);_($* \"-\"??_);_(@_)";
    expectAll({
        {1234.5, code, " $1,234.50 "},
        {-1234.5, code, " $(1,234.50)"},
        {0, code, " $-   "},
    });
    EXPECT_EQ(NumberFormat::compile(code)->formatText("Rent").text, " Rent ");
}

TEST(NumberFormat, Colours) {
    auto f = NumberFormat::compile("[Blue]0;[Red]-0;[Color10]0;[Magenta]@");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->formatNumber(5).color, 0x0000FFu);
    auto neg = f->formatNumber(-5);
    EXPECT_EQ(neg.text, "-5");
    EXPECT_EQ(neg.color, 0xFF0000u);
    EXPECT_EQ(f->formatNumber(0).color, 0x008000u);
    auto text = f->formatText("abc");
    EXPECT_EQ(text.text, "abc");
    EXPECT_EQ(text.color, 0xFF00FFu);
    EXPECT_FALSE(NumberFormat::compile("0.00")->formatNumber(5).color);
}

TEST(NumberFormat, DatesAndTimes) {
    const double t = 35079 + timeFraction(14, 5, 9);  // 1996-01-15 14:05:09, a Monday
    expectAll({
        {t, "m/d/yy", "1/15/96"},
        {t, "mm/dd/yyyy", "01/15/1996"},
        {t, "d-mmm-yy", "15-Jan-96"},
        {t, "dddd, mmmm d, yyyy", "Monday, January 15, 1996"},
        {t, "ddd mmm", "Mon Jan"},
        {t, "mmmmm", "J"},
        {t, "yyyy-mm-dd hh:mm:ss", "1996-01-15 14:05:09"},
        {t, "h:mm", "14:05"},
        {t, "h:m:s", "14:5:9"},
        {t, "h:mm:ss AM/PM", "2:05:09 PM"},
        {t, "hh:mm am/pm", "02:05 PM"},
        {t, "h a/p", "2 p"},
        {t, "h A/P", "2 P"},
        {t, "mm:ss", "05:09"},
        {t, "[h]:mm:ss", "841910:05:09"},
        {1.5, "[h]:mm", "36:00"},
        {1.5, "[mm]:ss", "2160:00"},
        {timeFraction(0, 1, 30.25), "mm:ss.00", "01:30.25"},
        {timeFraction(0, 1, 30.25), "[ss].0", "90.3"},
        {timeFraction(10, 29, 59.6), "h:mm", "10:30"},
        {timeFraction(10, 29, 40), "h:mm", "10:29"},
        {0.99999999, "m/d/yy h:mm", "1/1/00 0:00"},
        {0, "m/d/yyyy", "1/0/1900"},
        {0, "dddd", "Saturday"},
        {59, "m/d/yyyy", "2/28/1900"},
        {60, "m/d/yyyy", "2/29/1900"},
        {61, "m/d/yyyy", "3/1/1900"},
        {1521, "m/d/yyyy", "2/29/1904"},
        {2958465, "m/d/yyyy", "12/31/9999"},
        {2958466, "m/d/yyyy", "########"},
        {-1, "m/d/yyyy", "########"},
        {-0.5, "h:mm", "########"},
        {36526, "yy", "00"},
        {36526, "\"Year \"yyyy", "Year 2000"},
    });
}

TEST(NumberFormat, TextAndBooleans) {
    auto one = NumberFormat::compile("\"Name: \"@");
    ASSERT_TRUE(one);
    EXPECT_EQ(one->formatText("Ann").text, "Name: Ann");
    EXPECT_EQ(one->formatNumber(-1.5).text, "-1.5");  // numbers as General
    auto number = NumberFormat::compile("0.00");
    EXPECT_EQ(number->formatText("abc").text, "abc");
    EXPECT_EQ(NumberFormat::compile(";;;")->formatText("abc").text, "");
    EXPECT_EQ(NumberFormat::compile("@")->formatNumber(0.1 + 0.2).text, "0.3");
    auto twoSections = NumberFormat::compile("0.00;\"Text: \"@");
    EXPECT_EQ(twoSections->formatNumber(-2).text, "-2.00");
    EXPECT_EQ(twoSections->formatText("x").text, "Text: x");
    EXPECT_EQ(NumberFormat::formatBoolean(true).text, "TRUE");
    EXPECT_EQ(NumberFormat::formatBoolean(false).text, "FALSE");
}

TEST(NumberFormat, BadCodesAreRefused) {
    for (const char* code : {"0\"abc", "[Red", "0;0;0;@;0", "[Purple]0", "[Color57]0", "0\\", "0_",
                             "0*", "[>abc]0", "0.0E+00E+0", "# ?/? E+00", "0 General"}) {
        std::string error;
        EXPECT_FALSE(NumberFormat::compile(code, &error)) << code;
        EXPECT_FALSE(error.empty()) << code;
    }
    EXPECT_TRUE(NumberFormat::compile("general")->isGeneral());
    EXPECT_TRUE(NumberFormat::compile("")->isGeneral());
    EXPECT_FALSE(NumberFormat::compile("0")->isGeneral());
}

TEST(NumberFormat, UnshowableValues) {
    auto f = NumberFormat::compile("0.00");
    EXPECT_TRUE(f->formatNumber(std::numeric_limits<double>::infinity()).unshowable);
    EXPECT_TRUE(f->formatNumber(std::nan("")).unshowable);
    EXPECT_FALSE(f->formatNumber(1).unshowable);
}

TEST(NumberFormat, TextFunctionAndCache) {
    EXPECT_EQ(formatNumberWithCode(1234.5, "$#,##0.00"), "$1,234.50");
    EXPECT_EQ(formatNumberWithCode(-1, "[Red]0"), "-1");
    EXPECT_FALSE(formatNumberWithCode(1, "[Red"));
    EXPECT_FALSE(formatNumberWithCode(-1, "m/d/yy"));
    FormatCache cache;
    const NumberFormat& a = cache.get("0.00");
    EXPECT_EQ(&a, &cache.get("0.00"));
    EXPECT_EQ(a.formatNumber(2).text, "2.00");
    EXPECT_TRUE(cache.get("[Red").isGeneral());
}

}  // namespace
}  // namespace engine
