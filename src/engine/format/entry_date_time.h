#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A number read from an entry, with the format the entry implies.
struct EntryReading {
    double value = 0;
    std::string format;
};

// Dates and times as users type them: 1/15/1996, 1/15/96, 1-15-1996,
// 1996-01-15, 1/15, 1/96, 15-Jan-96, 15 Jan, Jan 15, 1996, Jan-96, 10:30,
// 10:30:15, 10:30 PM, 9a, 25:00, 1:30.5, and a date followed by a time.
// Dates without a year take `currentYear`.
std::optional<EntryReading> readDateTimeEntry(std::string_view text, int currentYear);

}  // namespace engine
