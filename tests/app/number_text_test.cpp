// Which displayed texts number conversion takes for numbers.
#include "commands/number_text.h"

#include <gtest/gtest.h>

namespace {

TEST(ReadWholeNumber, TakesOnlyTextsThatAreWhollyANumber) {
    struct Case {
        const char* text;
        bool number;
        double value;
    };
    const Case cases[] = {
        {"$1,234.50", true, 1234.5},
        {"1234.50", true, 1234.5},
        {"(45)", true, -45},
        {"($1,234.50)", true, -1234.5},
        {"-$3", true, -3},
        {"$-3", true, -3},
        {"12.5%", true, 0.125},
        {" 7 ", true, 7},
        {"1.5E+03", true, 1500},
        {"3.75E-01", true, 0.375},
        {".5", true, 0.5},
        {"5.", true, 5},
        {"1,234,567", true, 1234567},
        {"+2", true, 2},
        {"0", true, 0},
        {"Rent", false, 0},
        {"e", false, 0},
        {"1.2.3", false, 0},
        {"3/15/97", false, 0},
        {"9:00 AM", false, 0},
        {"", false, 0},
        {"12,34", false, 0},
        {"1,2345", false, 0},
        {",123", false, 0},
        {"$", false, 0},
        {"%", false, 0},
        {"()", false, 0},
        {"(-45)", false, 0},
        {"--4", false, 0},
        {"1e", false, 0},
        {"inf", false, 0},
        {"nan", false, 0},
        {"12 34", false, 0},
        {"1/2", false, 0},
        {"#", false, 0},
    };
    for (const Case& c : cases) {
        double value = -99;
        EXPECT_EQ(ReadWholeNumber(c.text, &value), c.number) << '"' << c.text << '"';
        EXPECT_DOUBLE_EQ(value, c.number ? c.value : -99) << '"' << c.text << '"';
    }
    EXPECT_FALSE(ReadWholeNumber(nullptr, nullptr));
}

}  // namespace
