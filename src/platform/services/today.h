#pragma once

#include <optional>
#include <string_view>

// Today's date: the local date, unless $VELM_TODAY=YYYY-MM-DD pins it so that
// date stamps are repeatable.
namespace platform {

struct Date {
    int year = 0;
    int month = 0;  // 1..12
    int day = 0;    // 1..31
    bool operator==(const Date&) const = default;
};

// A pinned $VELM_TODAY that is not a valid date is ignored (with a warning on
// standard error, once) and the local date is used.
Date today();

// "YYYY-MM-DD" with a real calendar date, else nothing.
std::optional<Date> parseIsoDate(std::string_view text);

}  // namespace platform
