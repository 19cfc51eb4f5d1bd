#pragma once

#include <string>
#include <string_view>

namespace engine {

// An OpenDocument spreadsheet made fit for the workbook library, which drops
// currency and percentage values, tabs and every paragraph of a cell but the
// last: those values become plain numbers (their formats keep the look),
// tabs and paragraph ends become the characters. The bytes as they are when
// the archive cannot be unpacked (the library then says why).
// `content` and `styles` receive content.xml and styles.xml as they were.
std::string fixedOpenDocument(std::string_view bytes, std::string& content, std::string& styles);

}  // namespace engine
