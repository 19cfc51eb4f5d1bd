#include <cmath>

#include "engine/format/date_serial.h"
#include "engine/formula/fn_support.h"

namespace engine {

namespace {

Value fnToday(Args& a) {
    return Value::number(std::floor(a.state().context().now()));
}
Value fnNow(Args& a) {
    return Value::number(a.state().context().now());
}

Value fnDate(Args& a) {
    double y, m, d;
    Value err;
    if (!numberArg(a, 0, y, err) || !numberArg(a, 1, m, err) || !numberArg(a, 2, d, err))
        return err;
    if (std::fabs(y) > 1e6 || std::fabs(m) > 1e6 || std::fabs(d) > 1e8)
        return Value::error(ErrorCode::Num);
    auto serial = serialFromDate(static_cast<int>(std::trunc(y)), static_cast<int>(std::trunc(m)),
                                 static_cast<int>(std::trunc(d)));
    if (!serial) return Value::error(ErrorCode::Num);
    return Value::number(*serial);
}

Value fnYear(Args& a) {
    CivilDate d;
    Value err;
    if (!dateArg(a, 0, d, err)) return err;
    return Value::number(d.year);
}

Value fnMonth(Args& a) {
    CivilDate d;
    Value err;
    if (!dateArg(a, 0, d, err)) return err;
    return Value::number(d.month);
}

Value fnDay(Args& a) {
    CivilDate d;
    Value err;
    if (!dateArg(a, 0, d, err)) return err;
    return Value::number(d.day);
}

// EDATE and EOMONTH: the same day, or the month's last day, `months` later.
Value monthsLater(Args& a, bool endOfMonth) {
    CivilDate d;
    double months;
    Value err;
    if (!dateArg(a, 0, d, err) || !numberArg(a, 1, months, err)) return err;
    if (std::fabs(months) > 120000) return Value::error(ErrorCode::Num);
    int total = d.year * 12 + (d.month - 1) + wholeNumber(months);
    if (total < 1900 * 12) return Value::error(ErrorCode::Num);
    int year = total / 12, month = total % 12 + 1;
    auto last = serialFromDate(year, month + 1, 0);
    if (!last) return Value::error(ErrorCode::Num);
    if (endOfMonth) return Value::number(*last);
    auto lastDate = dateFromSerial(*last);
    int day = d.day < lastDate->day ? d.day : lastDate->day;
    auto serial = serialFromDate(year, month, day);
    if (!serial) return Value::error(ErrorCode::Num);
    return Value::number(*serial);
}
Value fnEdate(Args& a) {
    return monthsLater(a, false);
}
Value fnEomonth(Args& a) {
    return monthsLater(a, true);
}

Value fnWeekday(Args& a) {
    double serial, type;
    Value err;
    if (!numberArg(a, 0, serial, err) || !numberArg(a, 1, type, err, 1)) return err;
    if (serial < 0 || serial > kMaxDateSerial + 1.0) return Value::error(ErrorCode::Num);
    int day = weekdayOfSerial(serial);  // 1 = Sunday
    switch (wholeNumber(type)) {
        case 1:
            return Value::number(day);
        case 2:
            return Value::number(day == 1 ? 7 : day - 1);
        case 3:
            return Value::number(day == 1 ? 6 : day - 2);
        default:
            return Value::error(ErrorCode::Num);
    }
}

Value fnTime(Args& a) {
    double h, m, s;
    Value err;
    if (!numberArg(a, 0, h, err) || !numberArg(a, 1, m, err) || !numberArg(a, 2, s, err))
        return err;
    double f = timeFraction(std::trunc(h), std::trunc(m), std::trunc(s));
    if (f < 0) return Value::error(ErrorCode::Num);
    return Value::number(f - std::floor(f));
}

// Hour, minute or second of a serial's time of day.
Value timePart(Args& a, int part) {
    double serial;
    Value err;
    if (!numberArg(a, 0, serial, err)) return err;
    if (serial < 0) return Value::error(ErrorCode::Num);
    TimeOfDay t = timeFromSerial(serial);
    return Value::number(part == 0 ? t.hour : part == 1 ? t.minute : t.second);
}
Value fnHour(Args& a) {
    return timePart(a, 0);
}
Value fnMinute(Args& a) {
    return timePart(a, 1);
}
Value fnSecond(Args& a) {
    return timePart(a, 2);
}

// clang-format off
const FunctionInfo kDate[] = {
    {"TODAY", fnToday, 0, 0, FunctionKind::Volatile},
    {"NOW", fnNow, 0, 0, FunctionKind::Volatile},
    {"DATE", fnDate, 3, 3},
    {"YEAR", fnYear, 1, 1},
    {"MONTH", fnMonth, 1, 1},
    {"DAY", fnDay, 1, 1},
    {"WEEKDAY", fnWeekday, 1, 2},
    {"EDATE", fnEdate, 2, 2},
    {"EOMONTH", fnEomonth, 2, 2},
    {"TIME", fnTime, 3, 3},
    {"HOUR", fnHour, 1, 1},
    {"MINUTE", fnMinute, 1, 1},
    {"SECOND", fnSecond, 1, 1},
};
// clang-format on

}  // namespace

std::span<const FunctionInfo> dateFunctions() {
    return kDate;
}

}  // namespace engine
