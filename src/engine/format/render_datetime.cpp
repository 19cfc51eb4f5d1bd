// Serials under date and time sections.
#include <cmath>
#include <cstdio>

#include "engine/format/date_serial.h"
#include "engine/format/format_section.h"

namespace engine {
namespace {

const char* const kMonths[12] = {"January",   "February", "March",    "April",
                                 "May",       "June",     "July",     "August",
                                 "September", "October",  "November", "December"};
const char* const kDays[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                              "Thursday", "Friday", "Saturday"};

std::string padded(int64_t v, int width) {
    std::string s = std::to_string(v);
    if (static_cast<int>(s.size()) < width) s.insert(0, width - s.size(), '0');
    return s;
}

}  // namespace

std::optional<std::string> renderDateTimeSection(const FormatSection& s, double serial) {
    if (!(serial >= 0) || serial >= kMaxDateSerial + 1.0) return std::nullopt;
    const TimeOfDay t = timeFromSerial(serial, s.secondDecimals);
    const int64_t day = static_cast<int64_t>(std::floor(serial)) + t.dayCarry;
    const auto date = dateFromSerial(static_cast<double>(day));
    if (!date) return std::nullopt;
    const int64_t totalSeconds = day * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
    std::string out;
    for (const auto& tok : s.tokens) {
        switch (tok.kind) {
            case TokenKind::Literal:
                out += tok.text;
                break;
            case TokenKind::Year:
                out += tok.count <= 2 ? padded(date->year % 100, 2) : padded(date->year, 4);
                break;
            case TokenKind::Month:
                if (tok.count <= 2) {
                    out += padded(date->month, tok.count);
                } else {
                    const std::string name = kMonths[date->month - 1];
                    out += tok.count == 3   ? name.substr(0, 3)
                           : tok.count == 4 ? name
                                            : name.substr(0, 1);
                }
                break;
            case TokenKind::Day:
                if (tok.count <= 2) {
                    out += padded(date->day, tok.count);
                } else {
                    const std::string name = kDays[weekdayOfSerial(static_cast<double>(day)) - 1];
                    out += tok.count == 3 ? name.substr(0, 3) : name;
                }
                break;
            case TokenKind::Hour: {
                int h = t.hour;
                if (s.twelveHour) {
                    h %= 12;
                    if (h == 0) h = 12;
                }
                out += padded(h, tok.count >= 2 ? 2 : 1);
                break;
            }
            case TokenKind::Minute:
                out += padded(t.minute, tok.count >= 2 ? 2 : 1);
                break;
            case TokenKind::Second:
                out += padded(t.second, tok.count >= 2 ? 2 : 1);
                break;
            case TokenKind::SubSecond: {
                char buf[16];
                std::snprintf(buf, sizeof buf, "%.*f", tok.count, t.subsecond);
                out += buf + 1;  // ".5" from "0.5"
                break;
            }
            case TokenKind::ElapsedHours:
                out += padded(totalSeconds / 3600, tok.count);
                break;
            case TokenKind::ElapsedMinutes:
                out += padded(totalSeconds / 60, tok.count);
                break;
            case TokenKind::ElapsedSeconds:
                out += padded(totalSeconds, tok.count);
                break;
            case TokenKind::AmPm: {
                const bool pm = t.hour >= 12;
                if (tok.text.size() == 5) {  // AM/PM in any case shows AM or PM
                    out += pm ? "PM" : "AM";
                } else {  // A/P keeps the case written
                    out += pm ? tok.text.substr(2, 1) : tok.text.substr(0, 1);
                }
                break;
            }
            default:
                break;
        }
    }
    return out;
}

}  // namespace engine
