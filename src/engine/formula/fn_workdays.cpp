#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/formula/fn_support.h"

namespace engine {

namespace {

bool isWeekend(double serial) {
    int day = weekdayOfSerial(serial);
    return day == 1 || day == 7;
}

// The whole serials of the holidays argument, sorted.
Value holidaysOf(Args& a, int i, std::vector<double>& out) {
    struct Days : NumberSink {
        std::vector<double>& out;
        bool bad = false;
        explicit Days(std::vector<double>& o) : out(o) {}
        void add(double n) override {
            if (n < 0 || n > kMaxDateSerial) bad = true;
            out.push_back(std::floor(n));
        }
    } days(out);
    if (a.has(i)) {
        Value err = collectNumbers(a, i, days, false, 1);
        if (err.isError()) return err;
        if (days.bad) return Value::error(ErrorCode::Num);
    }
    std::sort(out.begin(), out.end());
    return Value();
}

bool isHoliday(const std::vector<double>& holidays, double serial) {
    return std::binary_search(holidays.begin(), holidays.end(), serial);
}

// A whole serial within the dates.
bool dayArg(Args& a, int i, double& out, Value& err) {
    if (!numberArg(a, i, out, err)) return false;
    out = std::floor(out);
    if (out < 0 || out > kMaxDateSerial) {
        err = Value::error(ErrorCode::Num);
        return false;
    }
    return true;
}

// NETWORKDAYS(start, end, [holidays]): the weekdays from start to end, both
// counted, less the holidays; negative when end comes first.
Value fnNetworkDays(Args& a) {
    double start, end;
    Value err;
    if (!dayArg(a, 0, start, err) || !dayArg(a, 1, end, err)) return err;
    std::vector<double> holidays;
    err = holidaysOf(a, 2, holidays);
    if (err.isError()) return err;
    double sign = 1;
    if (start > end) {
        std::swap(start, end);
        sign = -1;
    }
    double weeks = std::floor((end - start + 1) / 7);
    double count = weeks * 5;
    for (double d = start + weeks * 7; d <= end; ++d)
        if (!isWeekend(d)) ++count;
    double last = -1;
    for (double h : holidays) {
        if (h != last && h >= start && h <= end && !isWeekend(h)) --count;
        last = h;
    }
    return Value::number(sign * count);
}

// WORKDAY(start, days, [holidays]): the date `days` weekdays after (or
// before) start, passing over the holidays.
Value fnWorkDay(Args& a) {
    double start, days;
    Value err;
    if (!dayArg(a, 0, start, err) || !numberArg(a, 1, days, err)) return err;
    days = std::trunc(days);
    if (std::fabs(days) > kMaxDateSerial) return Value::error(ErrorCode::Num);
    std::vector<double> holidays;
    err = holidaysOf(a, 2, holidays);
    if (err.isError()) return err;
    double step = days < 0 ? -1 : 1;
    double left = std::fabs(days);
    double d = start;
    if (holidays.empty() && left > 10) {
        while (isWeekend(d)) d -= step;  // a weekend start counts from the weekday before
        double weeks = std::floor((left - 1) / 5);
        d += step * weeks * 7;
        left -= weeks * 5;
    }
    while (left > 0) {
        d += step;
        if (d < 0 || d > kMaxDateSerial) return Value::error(ErrorCode::Num);
        if (!isWeekend(d) && !isHoliday(holidays, d)) --left;
    }
    return Value::number(d);
}

// clang-format off
const FunctionInfo kWorkdays[] = {
    {"NETWORKDAYS", fnNetworkDays, 2, 3},
    {"WORKDAY", fnWorkDay, 2, 3},
};
// clang-format on

}  // namespace

std::span<const FunctionInfo> workdayFunctions() {
    return kWorkdays;
}

}  // namespace engine
