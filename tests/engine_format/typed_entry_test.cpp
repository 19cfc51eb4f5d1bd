/*
 * Feeds typed texts to parseTypedEntry and checks the kind, number, text and implied format that
 * come back. One table holds plain numbers, one holds dates and times read in a fixed year, and
 * one holds entries that must become something other than a number. The last test covers
 * parseNumericText, which returns a number or nothing, and isErrorText.
 */
#include "engine/format/typed_entry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/format/builtin_formats.h"
#include "engine/format/date_serial.h"

namespace engine {
namespace {

// The result is dereferenced unchecked, so pass only real dates.
double day(int y, int m, int d) {
    return *serialFromValidDate(y, m, d);
}

// Shared by the number and date tables. An empty format means the entry implies none, as with "42"
// or "(5)".
struct NumberCase {
    const char* entry;
    double number;
    std::string_view format;
};

TEST(TypedEntry, Numbers) {
    // The implied format follows the shape of the entry and not its exact digits: "1,234.5" has
    // one decimal but takes the two-decimal thousands format, and "15.5%" the two-decimal percent.
    // A fraction's format follows the width of its denominator, so 3/4 takes the one-digit format
    // and 7/16 the two-digit one.
    const NumberCase cases[] = {
        {"0", 0, ""},
        {"42", 42, ""},
        {"-42", -42, ""},
        {"+42", 42, ""},
        {"  3.5 ", 3.5, ""},
        {".5", 0.5, ""},
        {"5.", 5, ""},
        {"-0", 0, ""},
        {"-0.00", 0, ""},
        {"129.95", 129.95, ""},
        {"0001.50", 1.5, ""},
        {"-7", -7, ""},
        {"123456789012345678901234567890", 123456789012345678901234567890.0, ""},
        {"0.1000000000000000055511151231257827", 0.1, ""},
        {"1,234", 1234, kFormatThousands0},
        {"1,234.5", 1234.5, kFormatThousands2},
        {"1,234,567", 1234567, kFormatThousands0},
        {"$1,234.50", 1234.5, kFormatCurrency2},
        {"$5", 5, kFormatCurrency0},
        {"-$5", -5, kFormatCurrency0},
        {"$-5", -5, kFormatCurrency0},
        {"($5)", -5, kFormatCurrency0},
        {"($1,234.56)", -1234.56, kFormatCurrency2},
        {"(5)", -5, ""},
        {"15%", 0.15, kFormatPercent0},
        {"15.5%", 0.155, kFormatPercent2},
        {"-15%", -0.15, kFormatPercent0},
        {"1E3", 1000, kFormatScientific},
        {"1.5e-3", 0.0015, kFormatScientific},
        {"2E+10", 2e10, kFormatScientific},
        {"1 1/2", 1.5, kFormatFraction1},
        {"-2 3/4", -2.75, kFormatFraction1},
        {"0 7/16", 0.4375, kFormatFraction2},
    };
    for (const auto& c : cases) {
        const TypedEntry e = parseTypedEntry(c.entry);
        EXPECT_EQ(e.kind, EntryKind::Number) << c.entry;
        EXPECT_EQ(e.number, c.number) << c.entry;
        EXPECT_EQ(e.impliedFormat, c.format) << c.entry;
        // -0 equals 0 in the comparison above, so the sign bit has to be tested on its own. "-0"
        // and "-0.00" are the entries at risk.
        if (c.number == 0) {
            EXPECT_FALSE(std::signbit(e.number)) << c.entry << " gives -0";
        }
    }
}

TEST(TypedEntry, DatesAndTimes) {
    const double jan15 = 35079;  // 1996-01-15
    // Serial 60 is February 29, 1900, a day the 1900 date system counts although it never existed.
    // Times are fractions of a day: 10:30 is 10.5 / 24 = 0.4375. "1/96" is a month and year, since
    // 96 can be no day, and "25:00" passes 24 hours and so takes the elapsed format. "1:30.5"
    // reads as minutes and seconds because of the fraction.
    const NumberCase cases[] = {
        {"1/15/1996", jan15, kFormatMDYYYY},
        {"1/15/96", jan15, kFormatMDYYYY},
        {"01/15/1996", jan15, kFormatMDYYYY},
        {"1-15-1996", jan15, kFormatMDYYYY},
        {"1996-01-15", jan15, kFormatMDYYYY},
        {"1/15/29", day(2029, 1, 15), kFormatMDYYYY},
        {"1/15/30", day(1930, 1, 15), kFormatMDYYYY},
        {"2/29/1900", 60, kFormatMDYYYY},
        {"12/31/9999", kMaxDateSerial, kFormatMDYYYY},
        {"Jan 15, 1996", jan15, kFormatDMMMYY},
        {"January 15 1996", jan15, kFormatDMMMYY},
        {"15-Jan-96", jan15, kFormatDMMMYY},
        {"15 jan 1996", jan15, kFormatDMMMYY},
        {"1/15", day(2026, 1, 15), kFormatDMMM},
        {"15-Jan", day(2026, 1, 15), kFormatDMMM},
        {"Jan 15", day(2026, 1, 15), kFormatDMMM},
        {"Jan-96", day(1996, 1, 1), kFormatMMMYY},
        {"1/96", day(1996, 1, 1), kFormatMMMYY},
        {"10:30", 0.4375, kFormatHMM},
        {"10:30:15", timeFraction(10, 30, 15), kFormatHMMSS},
        {"10:30 PM", 0.9375, kFormatHMMAMPM},
        {"10:30pm", 0.9375, kFormatHMMAMPM},
        {"12:00 AM", 0, kFormatHMMAMPM},
        {"12 PM", 0.5, kFormatHMMAMPM},
        {"9a", 0.375, kFormatHMMAMPM},
        {"10:30:15 am", timeFraction(10, 30, 15), kFormatHMMSSAMPM},
        {"25:00", 25.0 / 24, kFormatElapsedHMMSS},
        {"1:30.5", timeFraction(0, 1, 30.5), "mm:ss.0"},
        {"10:30:15.5", timeFraction(10, 30, 15.5), "h:mm:ss.0"},
        {"1/15/1996 10:30", jan15 + 0.4375, kFormatMDYYHMM},
        {"1/15/1996 10:30 PM", jan15 + 0.9375, kFormatMDYYHMM},
    };
    // Entries without a year, such as "1/15" or "15-Jan", take theirs from this context, so the
    // expected serials do not change with the clock. Two-digit years do not use it: 29 gives 2029
    // and 30 gives 1930.
    const EntryContext in2026{2026};
    for (const auto& c : cases) {
        const TypedEntry e = parseTypedEntry(c.entry, in2026);
        EXPECT_EQ(e.kind, EntryKind::Number) << c.entry;
        // Sums such as a date plus 0.9375, or a fraction like 25 / 24, may differ in the last
        // bits, so this allows a few units where the number table demands equality.
        EXPECT_DOUBLE_EQ(e.number, c.number) << c.entry;
        EXPECT_EQ(e.impliedFormat, c.format) << c.entry;
    }
}

TEST(TypedEntry, TextAndOtherKinds) {
    struct KindCase {
        const char* entry;
        EntryKind kind;
        const char* text;
        double number;
    };
    // A formula's text comes back without its "=", and forced text without its apostrophe. A
    // boolean travels in the number, 1 or 0, with the text empty. An error name is put in
    // capitals, while plain text keeps its spaces. Malformed numbers and impossible dates, such as
    // "1,23" or "2/30/1996", stay text exactly as typed.
    const KindCase cases[] = {
        {"", EntryKind::Empty, "", 0},
        {"=SUM(D1:D11)", EntryKind::Formula, "SUM(D1:D11)", 0},
        {"=", EntryKind::Formula, "", 0},
        {"'123", EntryKind::Text, "123", 0},
        {"'=A1", EntryKind::Text, "=A1", 0},
        {"'", EntryKind::Text, "", 0},
        {"TRUE", EntryKind::Boolean, "", 1},
        {"false", EntryKind::Boolean, "", 0},
        {" True ", EntryKind::Boolean, "", 1},
        {"#N/A", EntryKind::Error, "#N/A", 0},
        {"#div/0!", EntryKind::Error, "#DIV/0!", 0},
        {"  ", EntryKind::Text, "  ", 0},
        {"e=tele", EntryKind::Text, "e=tele", 0},
        {"Office rent", EntryKind::Text, "Office rent", 0},
        {"note", EntryKind::Text, "note", 0},
        {"12ab", EntryKind::Text, "12ab", 0},
        {"1,23", EntryKind::Text, "1,23", 0},
        {"1,2345", EntryKind::Text, "1,2345", 0},
        {",5", EntryKind::Text, ",5", 0},
        {"1.2.3", EntryKind::Text, "1.2.3", 0},
        {"--5", EntryKind::Text, "--5", 0},
        {"(-5)", EntryKind::Text, "(-5)", 0},
        {"5-", EntryKind::Text, "5-", 0},
        {"$", EntryKind::Text, "$", 0},
        {"-", EntryKind::Text, "-", 0},
        {"1E", EntryKind::Text, "1E", 0},
        {"1E999", EntryKind::Text, "1E999", 0},
        {"2/30/1996", EntryKind::Text, "2/30/1996", 0},
        {"13/1/1996", EntryKind::Text, "13/1/1996", 0},
        {"1/15/1899", EntryKind::Text, "1/15/1899", 0},
        {"1/15-1996", EntryKind::Text, "1/15-1996", 0},
        {"1.15.1996", EntryKind::Text, "1.15.1996", 0},
        {"10:75", EntryKind::Text, "10:75", 0},
        {"13:00 PM", EntryKind::Text, "13:00 PM", 0},
        {"10:3", EntryKind::Text, "10:3", 0},
        {"Smarch 15", EntryKind::Text, "Smarch 15", 0},
        {"1 1/0", EntryKind::Text, "1 1/0", 0},
        {"12/31/95 a note", EntryKind::Text, "12/31/95 a note", 0},
    };
    for (const auto& c : cases) {
        const TypedEntry e = parseTypedEntry(c.entry);
        EXPECT_EQ(e.kind, c.kind) << c.entry;
        EXPECT_EQ(e.text, c.text) << c.entry;
        EXPECT_EQ(e.number, c.number) << c.entry;
        EXPECT_EQ(e.impliedFormat, "") << c.entry;
    }
}

// Comparing with a number also fails if the result is empty. TRUE is refused here although its
// typed entry carries the number 1.
TEST(TypedEntry, NumericText) {
    EXPECT_EQ(parseNumericText("$1,234"), 1234);
    EXPECT_EQ(parseNumericText(" 15% "), 0.15);
    EXPECT_EQ(parseNumericText("1/15/1996"), 35079);
    EXPECT_EQ(parseNumericText("10:30"), 0.4375);
    EXPECT_FALSE(parseNumericText(""));
    EXPECT_FALSE(parseNumericText("TRUE"));
    EXPECT_FALSE(parseNumericText("#N/A"));
    EXPECT_FALSE(parseNumericText("abc"));
    EXPECT_TRUE(isErrorText("#value!"));
    EXPECT_FALSE(isErrorText("#VALUE"));
}

}  // namespace
}  // namespace engine
