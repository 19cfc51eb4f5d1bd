#include "engine/format/date_serial.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

struct DateCase {
    int year, month, day;
    int32_t serial;
};

// Dates and serials both ways, around the fictitious 1900-02-29 and the ends.
TEST(DateSerial, KnownDatesRoundTrip) {
    const DateCase cases[] = {
        {1900, 1, 1, 1},       {1900, 1, 31, 31},       {1900, 2, 28, 59},    {1900, 2, 29, 60},
        {1900, 3, 1, 61},      {1900, 12, 31, 366},     {1901, 1, 1, 367},    {1904, 2, 28, 1520},
        {1904, 2, 29, 1521},   {1904, 3, 1, 1522},      {1996, 1, 15, 35079}, {2000, 2, 29, 36585},
        {2026, 12, 22, 46378}, {9999, 12, 31, 2958465},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
        EXPECT_EQ(serialFromDate(c.year, c.month, c.day), c.serial);
        EXPECT_EQ(serialFromValidDate(c.year, c.month, c.day), c.serial);
        auto d = dateFromSerial(c.serial + 0.75);
        ASSERT_TRUE(d);
        EXPECT_EQ(*d, (CivilDate{c.year, c.month, c.day}));
    }
}

TEST(DateSerial, ZeroNegativeAndPastTheEnd) {
    EXPECT_EQ(dateFromSerial(0), (CivilDate{1900, 1, 0}));
    EXPECT_EQ(dateFromSerial(0.5), (CivilDate{1900, 1, 0}));
    EXPECT_FALSE(dateFromSerial(-0.5));
    EXPECT_FALSE(dateFromSerial(-1));
    EXPECT_TRUE(dateFromSerial(2958465.99));
    EXPECT_FALSE(dateFromSerial(2958466));
    EXPECT_FALSE(dateFromSerial(1e300));
    EXPECT_FALSE(dateFromSerial(std::numeric_limits<double>::quiet_NaN()));
}

// DATE() arithmetic: rolled months and days, two-digit years, bounds.
TEST(DateSerial, RollsOverLikeDateFunction) {
    EXPECT_EQ(serialFromDate(1900, 1, 0), 0);
    EXPECT_EQ(serialFromDate(1900, 3, 0), 60);
    EXPECT_EQ(serialFromDate(1900, 2, 30), 61);
    EXPECT_EQ(serialFromDate(1996, 13, 1), serialFromDate(1997, 1, 1));
    EXPECT_EQ(serialFromDate(1996, 0, 1), serialFromDate(1995, 12, 1));
    EXPECT_EQ(serialFromDate(1996, -11, 1), serialFromDate(1995, 1, 1));
    EXPECT_EQ(serialFromDate(1996, -12, 1), serialFromDate(1994, 12, 1));
    EXPECT_EQ(serialFromDate(1996, 3, 0), serialFromDate(1996, 2, 29));
    EXPECT_EQ(serialFromDate(1996, 1, 366), serialFromDate(1996, 12, 31));
    EXPECT_EQ(serialFromDate(96, 1, 15), serialFromDate(1996, 1, 15));
    EXPECT_EQ(serialFromDate(0, 1, 1), 1);
    EXPECT_FALSE(serialFromDate(1900, 1, -1));
    EXPECT_FALSE(serialFromDate(-1, 1, 1));
    EXPECT_FALSE(serialFromDate(10000, 1, 1));
    EXPECT_FALSE(serialFromDate(9999, 12, 32));
    EXPECT_FALSE(serialFromDate(9999, 1000000, 1));
}

TEST(DateSerial, ValidDatesOnly) {
    EXPECT_TRUE(isValidDate(1900, 2, 29));
    EXPECT_FALSE(isValidDate(1900, 2, 30));
    EXPECT_FALSE(isValidDate(1999, 2, 29));
    EXPECT_TRUE(isValidDate(2000, 2, 29));
    EXPECT_FALSE(isValidDate(2100, 2, 29));
    EXPECT_FALSE(isValidDate(1996, 4, 31));
    EXPECT_FALSE(isValidDate(1996, 13, 1));
    EXPECT_FALSE(isValidDate(1899, 12, 31));
    EXPECT_FALSE(serialFromValidDate(1996, 0, 1));
    EXPECT_EQ(todaySerial(1996, 1, 15), 35079);
    EXPECT_FALSE(todaySerial(1996, 2, 30));
}

TEST(DateSerial, Weekday) {
    EXPECT_EQ(weekdayOfSerial(0), 7);  // Saturday
    EXPECT_EQ(weekdayOfSerial(1), 1);  // Sunday
    EXPECT_EQ(weekdayOfSerial(60), 4);
    EXPECT_EQ(weekdayOfSerial(61), 5);       // 1900-03-01, Thursday
    EXPECT_EQ(weekdayOfSerial(35079.9), 2);  // 1996-01-15, Monday
    EXPECT_EQ(weekdayOfSerial(46378), 3);    // 2026-12-22, Tuesday
    EXPECT_EQ(weekdayOfSerial(2958465), 6);  // 9999-12-31, Friday
}

TEST(DateSerial, TimeOfDay) {
    auto t = timeFromSerial(35079.4375);  // 10:30
    EXPECT_EQ(t.hour, 10);
    EXPECT_EQ(t.minute, 30);
    EXPECT_EQ(t.second, 0);
    EXPECT_EQ(t.dayCarry, 0);

    t = timeFromSerial(timeFraction(22, 30, 0));
    EXPECT_EQ(t.hour, 22);
    EXPECT_EQ(t.minute, 30);

    t = timeFromSerial(timeFraction(10, 29, 59.6));  // rounds to the second
    EXPECT_EQ(t.minute, 30);
    EXPECT_EQ(t.second, 0);

    t = timeFromSerial(timeFraction(10, 29, 59.6), 1);
    EXPECT_EQ(t.minute, 29);
    EXPECT_EQ(t.second, 59);
    EXPECT_NEAR(t.subsecond, 0.6, 1e-9);

    t = timeFromSerial(0.9999999);  // 23:59:59.99 rounds into the next day
    EXPECT_EQ(t.dayCarry, 1);
    EXPECT_EQ(t.hour, 0);
    EXPECT_EQ(t.second, 0);

    EXPECT_DOUBLE_EQ(timeFraction(25, 0, 0), 25.0 / 24.0);
}

}  // namespace
}  // namespace engine
