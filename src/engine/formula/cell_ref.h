#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Sheet size; rows and columns are 1-based.
constexpr int kMaxRows = 16384;
constexpr int kMaxCols = 256;  // A .. IV
// Longest text the user's writes may put in a cell (SSSETTEXT, pasted text).
constexpr int kMaxCellText = 255;

// One cell address in A1 notation; "$" marks an absolute part.
struct CellRef {
    int16_t row = 1;
    int16_t col = 1;
    bool rowAbsolute = false;
    bool colAbsolute = false;

    bool operator==(const CellRef&) const = default;
};

// A block of cells, first <= last in both directions.
struct RangeRef {
    CellRef first;
    CellRef last;

    static RangeRef cell(CellRef c) { return {c, c}; }
    int rows() const { return last.row - first.row + 1; }
    int cols() const { return last.col - first.col + 1; }
    bool contains(int row, int col) const {
        return row >= first.row && row <= last.row && col >= first.col && col <= last.col;
    }
    bool isSingleCell() const { return first.row == last.row && first.col == last.col; }

    bool operator==(const RangeRef&) const = default;
};

// 1 -> "A", 26 -> "Z", 27 -> "AA", 256 -> "IV". Empty for out-of-range columns.
std::string columnName(int col);
// "A" -> 1 ... "IV" -> 256, case-insensitive; 0 for anything else.
int parseColumnName(std::string_view letters);

// "A1", "$B$2", "iv16384": the whole text must be one reference within the sheet.
std::optional<CellRef> parseCellRef(std::string_view text);
// "A1:B2" or a single "A1"; corners are put in order (B2:A1 gives A1:B2, each
// corner keeping the "$" flags of its row and column).
std::optional<RangeRef> parseRangeRef(std::string_view text);

// Upper-case A1 notation with "$" for absolute parts.
std::string toString(const CellRef& ref);
// "A1:B2"; a single cell prints as "A1".
std::string toString(const RangeRef& range);

}  // namespace engine
