#pragma once

#include <string>
#include <string_view>

namespace engine::print {

// A page header or footer as printed: "&P" the page number, "&N" the page
// count, "&F" the sheet's title, "&D" the date as given, "&&" one "&"; any
// other "&" prints as itself.
std::string expandHeaderText(std::string_view text, int page, int pages, std::string_view title,
                             std::string_view date);

}  // namespace engine::print
