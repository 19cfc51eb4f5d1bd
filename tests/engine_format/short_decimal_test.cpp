/*
 * Compares a quick reader of short decimals with std::from_chars, first on fixed texts and then on
 * random ones, and demands exactly equal doubles. A second table holds texts the quick reader must
 * decline by returning an empty result, among them sixteen digits, a sign, an exponent or a point
 * at either end.
 */
#include "engine/format/short_decimal.h"

#include <gtest/gtest.h>

#include <charconv>
#include <random>
#include <string>

namespace engine {
namespace {

double readLongWay(std::string_view text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

TEST(ShortDecimal, ReadsAsFromCharsDoes) {
    for (const char* text : {"0", "7", "35083", "421.67", "0.1", "0.30000000000001", "129.95",
                             "999999999999999", "99999999999999.9", "1.00000000000001", "007",
                             "0.00000000000005", "123456789.012345", "2.675"}) {
        auto quick = readShortDecimal(text);
        ASSERT_TRUE(quick) << text;
        EXPECT_EQ(*quick, readLongWay(text)) << text;
    }
    // Random digits, up to fifteen, with the point anywhere inside.
    std::mt19937_64 random(30);
    for (int i = 0; i < 200000; ++i) {
        const int count = 1 + int(random() % 15);
        std::string text;
        for (int d = 0; d < count; ++d) text += char('0' + random() % 10);
        // The point lands between 1 and count - 1, so a digit stands on both sides: with two
        // digits the one form is "d.d". One text in four, on average, stays whole.
        if (count > 1 && random() % 4 != 0) text.insert(1 + random() % (count - 1), ".");
        auto quick = readShortDecimal(text);
        ASSERT_TRUE(quick) << text;
        ASSERT_EQ(*quick, readLongWay(text)) << text;
    }
}

// Anything else is left to the long way.
TEST(ShortDecimal, LeavesEveryOtherText) {
    for (const char* text : {"", "-5", "+5", ".5", "5.", "1.2.3", "1e5", "1,000", " 12", "12 ",
                             "1234567890123456", "0.000000000000005", "12a", "inf", "nan"}) {
        EXPECT_FALSE(readShortDecimal(text)) << text;
    }
}

}  // namespace
}  // namespace engine
