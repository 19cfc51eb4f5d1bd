#pragma once

#include <cstdint>
#include <optional>

// Date serials of the 1900 date system: serial 1 is 1900-01-01, the whole
// part counts days and the fraction is the time of day. The system keeps the
// fictitious 1900-02-29 as serial 60, so 1900-03-01 is 61; serial 0 stands
// for "1900-01-00". Serials 0 .. kMaxDateSerial are valid dates.
namespace engine {

inline constexpr int32_t kMaxDateSerial = 2958465;  // 9999-12-31

struct CivilDate {
    int year = 1900;
    int month = 1;  // 1..12
    int day = 0;    // 0 only for serial 0
    friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

// Serial of year/month/day the way DATE() builds it: years 0..1899 count
// from 1900; months outside 1..12 roll into other years and days outside the
// month roll into other months (month 13 is next January, day 0 the last day
// of the month before). 1900-02-29 is serial 60. Nothing when the year is
// outside 0..9999 or the result falls outside 0..kMaxDateSerial.
std::optional<int32_t> serialFromDate(int year, int month, int day);

// Same, but years are taken as they stand (no 1900 offset) and the month and
// day must be valid for the calendar (1900-02-29 counts as valid).
std::optional<int32_t> serialFromValidDate(int year, int month, int day);

// True when year/month/day is a real date of the system's calendar
// (1900..9999, 1900-02-29 included).
bool isValidDate(int year, int month, int day);

// The date of a serial; the fraction is ignored (floored). Nothing for a
// negative serial or one past kMaxDateSerial.
std::optional<CivilDate> dateFromSerial(double serial);

// Day of week of a serial, 1 = Sunday .. 7 = Saturday (serial 1 is a
// Sunday, serial 0 a Saturday). The fraction is ignored.
int weekdayOfSerial(double serial);

// Time of day of a serial, rounded to whole seconds (or to `secondDecimals`
// decimals of a second, 0..3). `dayCarry` is 1 when the rounding reaches the
// next day (the clock then reads 0:00:00).
struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;
    double subsecond = 0;  // rounded fraction of a second, 0 <= x < 1
    int dayCarry = 0;
};
TimeOfDay timeFromSerial(double serial, int secondDecimals = 0);

// Fraction of a day for hours, minutes and seconds (not wrapped: 25:00
// gives 1.0416...).
double timeFraction(double hour, double minute, double second);

// Today's serial for a date the caller supplies (the engine has no clock);
// nothing when the date is invalid.
inline std::optional<int32_t> todaySerial(int year, int month, int day) {
    return serialFromValidDate(year, month, day);
}

}  // namespace engine
