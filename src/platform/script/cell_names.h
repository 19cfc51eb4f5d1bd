#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::script {

// A cell as scripts name it: "B3"; a column heading "B" (row 0) or a row
// heading "3" (column 0). Columns A..IV, rows 1..16384.
struct CellName {
    int row = 0;
    int col = 0;
};

std::optional<CellName> parseCellName(std::string_view text, bool headingsToo = false);

// "A1:C5" or one cell "B3"; the corners in any order, returned top-left
// first.
struct CellRange {
    CellName first;
    CellName last;
};

std::optional<CellRange> parseCellRange(std::string_view text);

// "B3" for row 3, column 2.
std::string cellName(int row, int col);

}  // namespace platform::script
