#pragma once

#include <string>

namespace engine {

// An OpenDocument spreadsheet's content.xml made fit for the workbook
// library, which drops currency and percentage values, tabs and every
// paragraph of a cell but the last: those values become plain numbers (their
// formats keep the look), tabs and paragraph ends become the characters.
std::string fixedOpenDocumentContent(std::string content);

}  // namespace engine
