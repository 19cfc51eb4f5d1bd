#pragma once

#include <string>
#include <string_view>

namespace engine {

// What happens to control characters other than tab, line feed and carriage
// return, which XML cannot hold.
enum class ControlChars {
    LeaveOut,  // dropped
    Keep,      // kept for the workbook library, which escapes them in cell texts
};

// A text as it can go into a workbook's XML: valid UTF-8, where a byte that
// starts no valid sequence is taken as its Latin-1 character, without zero
// bytes and the non-characters U+FFFE and U+FFFF, and with the other control
// characters as `controls` says.
std::string workbookText(std::string_view text, ControlChars controls = ControlChars::LeaveOut);

}  // namespace engine
