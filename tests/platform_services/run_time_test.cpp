#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "platform/services/random.h"
#include "platform/services/text_case.h"
#include "platform/services/today.h"

using namespace platform;

namespace {

TEST(RunTime, TodayIsPinnedByTheEnvironment) {
    setenv("VELM_TODAY", "1996-01-05", 1);
    EXPECT_EQ(today(), (Date{1996, 1, 5}));
    unsetenv("VELM_TODAY");
    Date local = today();
    EXPECT_GE(local.year, 2000);
    setenv("VELM_TODAY", "1996-02-30", 1);  // not a date: the local date is used
    EXPECT_EQ(today(), local);
    unsetenv("VELM_TODAY");
}

TEST(RunTime, IsoDates) {
    struct Case {
        const char* text;
        std::optional<Date> date;
    };
    const Case cases[] = {
        {"2024-02-29", Date{2024, 2, 29}},
        {"1900-02-29", std::nullopt},
        {"2000-02-29", Date{2000, 2, 29}},
        {"1996-13-01", std::nullopt},
        {"1996-1-5", std::nullopt},
        {"1996-01-05x", std::nullopt},
        {"", std::nullopt},
        {"1996-12-31", Date{1996, 12, 31}},
    };
    for (const Case& c : cases) EXPECT_EQ(parseIsoDate(c.text), c.date) << c.text;
}

TEST(RunTime, RandomNumbersStayInTheProgramsRangeAndRepeat) {
    platform::srand(7);
    int first[50];
    bool above = false;
    for (int& r : first) {
        r = platform::rand();
        EXPECT_GE(r, 0);
        EXPECT_LE(r, kRandMax);
        above = above || r > 16383;
    }
    EXPECT_TRUE(above);
    platform::srand(7);
    for (int r : first) EXPECT_EQ(platform::rand(), r);
}

TEST(RunTime, LowerCasing) {
    EXPECT_EQ(lowerCase("C:\\VELM\\YR1996\\USE.VTS"), "c:\\velm\\yr1996\\use.vts");
    EXPECT_EQ(lowerCase("Ärger ÖL ×"), "ärger öl ×");
    EXPECT_EQ(lowerCase("日本 AB"), "日本 ab");
    EXPECT_EQ(lowerCase("\xC3"
                        "AB\xC3"),
              "\xC3"
              "ab\xC3")
        << "after a broken sequence letters still lower";
    char text[] = "C:\\VELM\\03_1996.VTS";
    EXPECT_STREQ(AnsiLower(text), "c:\\velm\\03_1996.vts");
    EXPECT_TRUE(equalsIgnoreCase("Setup", "SETUP"));
    EXPECT_FALSE(equalsIgnoreCase("Setup", "Setu"));
}

}  // namespace
