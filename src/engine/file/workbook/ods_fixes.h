#pragma once

#include <cstddef>

namespace engine {

// An OpenDocument spreadsheet's content.xml made fit for the workbook
// library, in place; returns its new length, never longer. The library drops
// currency and percentage values, tabs and every paragraph of a cell but the
// last: those values become plain numbers (their formats keep the look),
// tabs and paragraph ends become the characters. And it walks every cell a
// repeat count stands for, even thousands of empty ones past the last
// column: counts past the sheet's end are cut to one past it, which still
// reaches beyond the sheet, and empty cells that end a row count once.
size_t fixOpenDocumentContent(char* content, size_t size);

}  // namespace engine
