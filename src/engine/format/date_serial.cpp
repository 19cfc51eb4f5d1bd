#include "engine/format/date_serial.h"

#include <cmath>

namespace engine {
namespace {

// Days from 1970-01-01 to a proleptic Gregorian date.
int64_t daysFromCivil(int64_t y, int64_t m, int64_t d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

CivilDate civilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = yoe + era * 400;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp + (mp < 10 ? 3 : -9);
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

const int64_t kDay0 = daysFromCivil(1899, 12, 31);

// Serial of the first day of a month (year/month already normalised); from
// March 1900 on one more for the fictitious 1900-02-29.
int64_t serialOfMonthStart(int64_t year, int64_t month) {
    int64_t s = daysFromCivil(year, month, 1) - kDay0;
    return s >= 60 ? s + 1 : s;
}

bool isLeap(int y) {
    return y == 1900 || (y % 4 == 0 && (y % 100 != 0 || y % 400 == 0));
}

int daysInMonth(int y, int m) {
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : kDays[m - 1];
}

}  // namespace

std::optional<int32_t> serialFromDate(int year, int month, int day) {
    if (year < 0 || year > 9999) return std::nullopt;
    int64_t y = year < 1900 ? year + 1900 : year;
    int64_t m0 = static_cast<int64_t>(month) - 1;
    y += m0 >= 0 ? m0 / 12 : -((11 - m0) / 12);
    m0 = ((m0 % 12) + 12) % 12;
    if (y < 1800 || y > 10000) return std::nullopt;
    const int64_t s = serialOfMonthStart(y, m0 + 1) + day - 1;
    if (s < 0 || s > kMaxDateSerial) return std::nullopt;
    return static_cast<int32_t>(s);
}

bool isValidDate(int year, int month, int day) {
    return year >= 1900 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= daysInMonth(year, month);
}

std::optional<int32_t> serialFromValidDate(int year, int month, int day) {
    if (!isValidDate(year, month, day)) return std::nullopt;
    return static_cast<int32_t>(serialOfMonthStart(year, month) + day - 1);
}

std::optional<CivilDate> dateFromSerial(double serial) {
    if (!(serial >= 0) || serial >= kMaxDateSerial + 1.0) return std::nullopt;
    const int64_t s = static_cast<int64_t>(std::floor(serial));
    if (s == 0) return CivilDate{1900, 1, 0};
    if (s == 60) return CivilDate{1900, 2, 29};
    return civilFromDays(kDay0 + (s > 60 ? s - 1 : s));
}

int weekdayOfSerial(double serial) {
    const int64_t s = static_cast<int64_t>(std::floor(serial));
    return static_cast<int>(((s + 6) % 7 + 7) % 7) + 1;
}

TimeOfDay timeFromSerial(double serial, int secondDecimals) {
    if (secondDecimals < 0) secondDecimals = 0;
    if (secondDecimals > 3) secondDecimals = 3;
    const double day = std::floor(serial);
    const double frac = serial - day;
    static const int64_t kScale[4] = {1, 10, 100, 1000};
    const int64_t perSecond = kScale[secondDecimals];
    const int64_t perDay = 86400 * perSecond;
    // Round via the decimal of the fraction of a day so that values such as
    // 10:30 typed in (0.4375) do not come out one tick short.
    int64_t ticks = static_cast<int64_t>(std::floor(frac * static_cast<double>(perDay) + 0.5));
    TimeOfDay t;
    if (ticks >= perDay) {
        ticks -= perDay;
        t.dayCarry = 1;
    }
    const int64_t secs = ticks / perSecond;
    t.subsecond = static_cast<double>(ticks % perSecond) / static_cast<double>(perSecond);
    t.hour = static_cast<int>(secs / 3600);
    t.minute = static_cast<int>(secs / 60 % 60);
    t.second = static_cast<int>(secs % 60);
    return t;
}

double timeFraction(double hour, double minute, double second) {
    return (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
}

}  // namespace engine
