#include <algorithm>
#include <cmath>
#include <string>

#include "engine/formula/fn_support.h"
#include "engine/formula/text_case.h"

namespace engine {

namespace {

bool isLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeap(year) ? 29 : days[month - 1];
}

double serialOf(int year, int month, int day) {
    return serialFromDate(year, month, day).value_or(0);
}

// Two date arguments, as dates and as whole serials.
bool twoDates(Args& a, CivilDate& d1, CivilDate& d2, double& s1, double& s2, Value& err) {
    if (!dateArg(a, 0, d1, err) || !dateArg(a, 1, d2, err)) return false;
    numberArg(a, 0, s1, err);
    numberArg(a, 1, s2, err);
    s1 = std::floor(s1);
    s2 = std::floor(s2);
    return true;
}

// DAYS360(start, end, [european]): days between on a year of twelve 30-day months.
Value fnDays360(Args& a) {
    CivilDate d1, d2;
    double s1 = 0, s2 = 0;
    bool european;
    Value err;
    if (!twoDates(a, d1, d2, s1, s2, err) || !booleanArg(a, 2, european, err, false)) return err;
    int day1 = d1.day, day2 = d2.day;
    if (day1 == 31)
        day1 = 30;
    else if (!european && d1.month == 2 && day1 == daysInMonth(d1.year, 2))
        day1 = 30;
    if (day2 == 31 && (european || day1 == 30)) day2 = 30;
    return Value::number((d2.year - d1.year) * 360.0 + (d2.month - d1.month) * 30.0 + day2 - day1);
}

// YEARFRAC(start, end, [basis]): the years between two dates on a day-count
// basis: 0 US 30/360, 1 actual/actual, 2 actual/360, 3 actual/365, 4 European 30/360.
Value fnYearFrac(Args& a) {
    CivilDate d1, d2;
    double s1 = 0, s2 = 0, basisArg;
    Value err;
    if (!twoDates(a, d1, d2, s1, s2, err) || !numberArg(a, 2, basisArg, err, 0)) return err;
    int basis = wholeNumber(basisArg);
    if (basis < 0 || basis > 4) return Value::error(ErrorCode::Num);
    if (s1 > s2) {
        std::swap(d1, d2);
        std::swap(s1, s2);
    }
    switch (basis) {
        case 0: {
            int day1 = d1.day, day2 = d2.day;
            bool last1 = d1.month == 2 && day1 == daysInMonth(d1.year, 2);
            bool last2 = d2.month == 2 && day2 == daysInMonth(d2.year, 2);
            if (day1 == 31 && day2 == 31) {
                day1 = day2 = 30;
            } else if (day1 == 31) {
                day1 = 30;
            } else if (day1 == 30 && day2 == 31) {
                day2 = 30;
            } else if (last1 && last2) {
                day1 = day2 = 30;
            } else if (last1) {
                day1 = 30;
            }
            return Value::number(
                ((d2.year - d1.year) * 360.0 + (d2.month - d1.month) * 30.0 + day2 - day1) / 360);
        }
        case 1: {
            bool withinYear = d1.year == d2.year ||
                              (d2.year == d1.year + 1 &&
                               (d1.month > d2.month || (d1.month == d2.month && d1.day >= d2.day)));
            double yearLength;
            if (withinYear) {
                bool leapDay;
                if (d1.year == d2.year)
                    leapDay = isLeap(d1.year);
                else
                    leapDay = (isLeap(d1.year) && s1 <= serialOf(d1.year, 2, 29)) ||
                              (isLeap(d2.year) && s2 >= serialOf(d2.year, 2, 29));
                yearLength = leapDay ? 366 : 365;
            } else {
                double span = serialOf(d2.year + 1, 1, 1) - serialOf(d1.year, 1, 1);
                yearLength = span / (d2.year - d1.year + 1);
            }
            return Value::number((s2 - s1) / yearLength);
        }
        case 2:
            return Value::number((s2 - s1) / 360);
        case 3:
            return Value::number((s2 - s1) / 365);
        default: {
            int day1 = std::min(d1.day, 30), day2 = std::min(d2.day, 30);
            return Value::number(
                ((d2.year - d1.year) * 360.0 + (d2.month - d1.month) * 30.0 + day2 - day1) / 360);
        }
    }
}

// DATEDIF(start, end, unit): whole years "Y", months "M" or days "D" between
// two dates; "YM" months and "MD" days left over, "YD" days as if in one year.
Value fnDateDif(Args& a) {
    CivilDate d1, d2;
    double s1 = 0, s2 = 0;
    std::string unit;
    Value err;
    if (!twoDates(a, d1, d2, s1, s2, err) || !textArg(a, 2, unit, err)) return err;
    if (s1 > s2) return Value::error(ErrorCode::Num);
    unit = upperText(unit);
    int months = (d2.year - d1.year) * 12 + d2.month - d1.month - (d2.day < d1.day ? 1 : 0);
    if (unit == "D") return Value::number(s2 - s1);
    if (unit == "M") return Value::number(months);
    if (unit == "Y") return Value::number(months / 12);
    if (unit == "YM") return Value::number(months % 12);
    if (unit == "MD") {
        if (d2.day >= d1.day) return Value::number(d2.day - d1.day);
        return Value::number(s2 - serialOf(d2.year, d2.month - 1, d1.day));
    }
    if (unit == "YD") {
        double moved = serialOf(d2.year, d1.month, d1.day);
        if (moved > s2) moved = serialOf(d2.year - 1, d1.month, d1.day);
        return Value::number(s2 - moved);
    }
    return Value::error(ErrorCode::Num);
}

// ISO 8601 week of a date: weeks start on Monday, week 1 holds the year's
// first Thursday.
int isoWeek(double serial) {
    int weekday = (weekdayOfSerial(serial) + 5) % 7;  // Monday 0
    double thursday = serial - weekday + 3;
    CivilDate t = *dateFromSerial(thursday);
    double firstJan = serialOf(t.year, 1, 1);
    return static_cast<int>((thursday - firstJan) / 7) + 1;
}

// WEEKNUM(date, [type]): the week of the year, week 1 holding 1 January.
// type 1 (or 17) weeks start on Sunday, 2 (or 11) on Monday, 12..16 on
// Tuesday..Saturday; 21 counts ISO weeks.
Value fnWeekNum(Args& a) {
    CivilDate d;
    double type;
    Value err;
    if (!dateArg(a, 0, d, err) || !numberArg(a, 1, type, err, 1)) return err;
    double serial = 0;
    numberArg(a, 0, serial, err);
    serial = std::floor(serial);
    int t = wholeNumber(type);
    int firstDay;  // 1 Sunday .. 7 Saturday
    if (t == 1 || t == 17)
        firstDay = 1;
    else if (t == 2 || t == 11)
        firstDay = 2;
    else if (t >= 12 && t <= 16)
        firstDay = t - 9;
    else if (t == 21)
        return Value::number(isoWeek(serial));
    else
        return Value::error(ErrorCode::Num);
    double jan1 = serialOf(d.year, 1, 1);
    int offset = (weekdayOfSerial(jan1) - firstDay + 7) % 7;
    return Value::number(std::floor((serial - jan1 + offset) / 7) + 1);
}

// clang-format off
const FunctionInfo kDateSpans[] = {
    {"DAYS360", fnDays360, 2, 3},
    {"YEARFRAC", fnYearFrac, 2, 3},
    {"DATEDIF", fnDateDif, 3, 3},
    {"WEEKNUM", fnWeekNum, 1, 2},
};
// clang-format on

}  // namespace

std::span<const FunctionInfo> dateSpanFunctions() {
    return kDateSpans;
}

}  // namespace engine
