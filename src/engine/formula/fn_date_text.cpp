#include <cmath>
#include <string>

#include "engine/format/entry_date_time.h"
#include "engine/formula/fn_support.h"

namespace engine {

namespace {

// The date and time a text reads as, the way an entry is read; the year of
// today for a date typed without one.
bool readDateText(Args& a, double& serial, bool& hasDate, Value& err) {
    Value v = a.scalar(0);
    if (v.isError()) {
        err = v;
        return false;
    }
    if (!v.isText()) {
        err = Value::error(ErrorCode::Value);
        return false;
    }
    int year = 2000;
    if (auto today = dateFromSerial(a.state().context().now())) year = today->year;
    auto reading = readDateTimeEntry(v.asText(), year);
    if (!reading) {
        err = Value::error(ErrorCode::Value);
        return false;
    }
    serial = reading->value;
    const std::string& f = reading->format;
    hasDate = f.find_first_of("dyDY") != std::string::npos;
    return true;
}

// DATEVALUE(text): the serial of the date a text shows; a time in it is dropped.
Value fnDateValue(Args& a) {
    double serial;
    bool hasDate;
    Value err;
    if (!readDateText(a, serial, hasDate, err)) return err;
    if (!hasDate) return Value::error(ErrorCode::Value);
    return Value::number(std::floor(serial));
}

// TIMEVALUE(text): the fraction of a day of the time a text shows.
Value fnTimeValue(Args& a) {
    double serial;
    bool hasDate;
    Value err;
    if (!readDateText(a, serial, hasDate, err)) return err;
    return Value::number(serial - std::floor(serial));
}

// clang-format off
const FunctionInfo kDateText[] = {
    {"DATEVALUE", fnDateValue, 1, 1},
    {"TIMEVALUE", fnTimeValue, 1, 1},
};
// clang-format on

}  // namespace

std::span<const FunctionInfo> dateTextFunctions() {
    return kDateText;
}

}  // namespace engine
