/*
 * Finds values in tables and reports on the position and size of references. VLOOKUP, HLOOKUP,
 * MATCH and LOOKUP turn their arguments into a starting cell, a direction and a match mode for
 * findInLine, which scans one row or column, and then turn the position it returns into a cell or
 * a number. Grids and that position count from 0 while formula arguments and results count from 1,
 * so the handlers shift by one on the way in and out. Error and empty keys are turned away before
 * the scan.
 */
#include <cmath>

#include "engine/formula/fn_support.h"

namespace engine {

namespace {

enum class MatchMode { Exact, LargestBelow, SmallestAbove };

// Groups values that can be compared with each other. Empty cells and errors share class 3, which
// no key reaching findInLine has, so they never match.
int typeClass(const Value& v) {
    if (v.isNumber()) return 0;
    if (v.isText()) return 1;
    if (v.isBoolean()) return 2;
    return 3;
}

// Position (0-based) of `key` along a row or column of cells, -1 when none.
// The approximate modes expect the cells sorted (ascending for LargestBelow,
// descending for SmallestAbove) and skip cells of another type.
int findInLine(const Grid& grid, int row, int col, int dRow, int dCol, int length, const Value& key,
               MatchMode mode) {
    // Wildcards work just for an exact search with a text key; the sorted modes compare such a key
    // as plain text.
    bool wildcard = mode == MatchMode::Exact && key.isText() && hasWildcards(key.asText());
    int found = -1;
    for (int i = 0; i < length; ++i) {
        Value cell = grid.at(row + i * dRow, col + i * dCol);
        if (typeClass(cell) != typeClass(key)) continue;
        if (mode == MatchMode::Exact) {
            bool equal = wildcard ? wildcardMatch(key.asText(), cell.asText())
                                  : compareValues(cell, key) == 0;
            // An exact search returns the first of several equal cells, whereas the sorted modes
            // below go on to the last of them.
            if (equal) return i;
            continue;
        }
        int c = compareValues(cell, key);
        if (mode == MatchMode::LargestBelow) {
            // The scan stops at the first cell past the key, which is right only for sorted cells.
            // For key 25 in 10, 20, 30 it notes 0, then 1, and breaks at 30, leaving 1. A key
            // below 10 leaves -1.
            if (c > 0) break;
            found = i;
        } else {
            // The mirror case: key 15 in 30, 20, 10 breaks at 10 and leaves position 1, the 20.
            if (c < 0) break;
            found = i;
        }
    }
    return found;
}

// VLOOKUP (vertical) and HLOOKUP.
Value tableLookup(Args& a, bool vertical) {
    Value key = a.scalar(0);
    if (key.isError()) return key;
    if (!a.isGrid(1)) return Value::error(ErrorCode::Value);
    Grid table = a.grid(1);
    double index;
    bool approximate;
    Value err;
    // Without a fourth argument the search is approximate, so the first row or column has to be
    // sorted.
    if (!numberArg(a, 2, index, err) || !booleanArg(a, 3, approximate, err, true)) return err;
    int n = wholeNumber(index);
    if (n < 1) return Value::error(ErrorCode::Value);
    // The index is tested before the search, so one outside the table gives #REF! even when the
    // key would not be found.
    if (n > (vertical ? table.cols() : table.rows())) return Value::error(ErrorCode::Ref);
    if (key.isEmpty()) return Value::error(ErrorCode::NA);
    MatchMode mode = approximate ? MatchMode::LargestBelow : MatchMode::Exact;
    int at = vertical ? findInLine(table, 0, 0, 1, 0, table.rows(), key, mode)
                      : findInLine(table, 0, 0, 0, 1, table.cols(), key, mode);
    if (at < 0) return Value::error(ErrorCode::NA);
    if (vertical) return table.at(at, n - 1);
    return table.at(n - 1, at);
}
Value fnVLookup(Args& a) {
    return tableLookup(a, true);
}
Value fnHLookup(Args& a) {
    return tableLookup(a, false);
}

Value fnMatch(Args& a) {
    Value key = a.scalar(0);
    if (key.isError()) return key;
    if (!a.isGrid(1)) return Value::error(ErrorCode::NA);
    Grid r = a.grid(1);
    double type;
    Value err;
    if (!numberArg(a, 2, type, err, 1)) return err;
    // A block of several rows and columns has no single line to search.
    if (r.rows() != 1 && r.cols() != 1) return Value::error(ErrorCode::NA);
    if (key.isEmpty()) return Value::error(ErrorCode::NA);
    MatchMode mode = type > 0 ? MatchMode::LargestBelow
                              : (type < 0 ? MatchMode::SmallestAbove : MatchMode::Exact);
    // A single cell counts as a column of length 1.
    bool down = r.cols() == 1;
    int at = findInLine(r, 0, 0, down ? 1 : 0, down ? 0 : 1, down ? r.rows() : r.cols(), key, mode);
    if (at < 0) return Value::error(ErrorCode::NA);
    return Value::number(at + 1);
}

Value fnIndex(Args& a) {
    if (!a.isGrid(0)) return Value::error(ErrorCode::Value);
    Grid r = a.grid(0);
    double rowArg, colArg = 0;
    Value err;
    if (!numberArg(a, 1, rowArg, err) || !numberArg(a, 2, colArg, err, 0)) return err;
    int row = wholeNumber(rowArg);
    int col = wholeNumber(colArg);
    // A lone index into a single row picks the column: for a row of three cells, index 2 becomes
    // row 1, column 2.
    if (!a.has(2) && r.rows() == 1 && r.cols() > 1) {
        col = row;
        row = 1;
    }
    // A 0 or left-out index is harmless where there is just one row or column to pick. Elsewhere
    // it stays 0 and ends as #VALUE!, after the size test has had its chance to give #REF!.
    if (row == 0 && r.rows() == 1) row = 1;
    if (col == 0 && r.cols() == 1) col = 1;
    if (row < 0 || col < 0) return Value::error(ErrorCode::Value);
    if (row > r.rows() || col > r.cols()) return Value::error(ErrorCode::Ref);
    if (row == 0 || col == 0) return Value::error(ErrorCode::Value);
    return r.at(row - 1, col - 1);
}

// LOOKUP(value, lookup_vector, [result_vector]): the largest value not above
// `value` in a sorted row or column, and its partner at the same place in
// result_vector. Without result_vector, a table is searched along its first
// row (when wider than tall) or column and gives the last row or column.
Value fnLookup(Args& a) {
    Value key = a.scalar(0);
    if (key.isError()) return key;
    if (!a.isGrid(1)) return Value::error(ErrorCode::NA);
    if (key.isEmpty()) return Value::error(ErrorCode::NA);
    Grid table = a.grid(1);
    // A square table is not wider than tall, so it is searched down its first column.
    bool across = table.cols() > table.rows();
    int at = across ? findInLine(table, 0, 0, 0, 1, table.cols(), key, MatchMode::LargestBelow)
                    : findInLine(table, 0, 0, 1, 0, table.rows(), key, MatchMode::LargestBelow);
    if (at < 0) return Value::error(ErrorCode::NA);
    if (!a.has(2)) return across ? table.at(table.rows() - 1, at) : table.at(at, table.cols() - 1);
    if (!a.isGrid(2)) return Value::error(ErrorCode::NA);
    Grid result = a.grid(2);
    // The result vector may lie in the other direction than the searched one, since only the
    // position is carried over. A single cell is read as a column.
    bool down = result.cols() == 1 || result.rows() > 1;
    if (result.rows() > 1 && result.cols() > 1) return Value::error(ErrorCode::NA);
    // The result vector can be shorter than the searched one, so a match past its end gives #N/A.
    if (at >= (down ? result.rows() : result.cols())) return Value::error(ErrorCode::NA);
    return down ? result.at(at, 0) : result.at(0, at);
}

Value fnChoose(Args& a) {
    double index;
    Value err;
    if (!numberArg(a, 0, index, err)) return err;
    int n = wholeNumber(index);
    // Argument 0 is the index itself, so with two choices size() is 3 and n may be 1 or 2.
    if (n < 1 || n >= a.size()) return Value::error(ErrorCode::Value);
    // A chosen reference is handed back as a range through returnReference, not read as one value,
    // and the Value returned beside it is empty.
    if (a.isReference(n)) {
        a.returnReference(a.operand(n).range);
        return Value();
    }
    return a.scalar(n);
}

Value fnRow(Args& a) {
    // Without an argument the position comes from the evaluation state; a range answers with its
    // first row.
    if (a.size() == 0) return Value::number(a.state().row());
    if (!a.isReference(0)) return Value::error(ErrorCode::Value);
    return Value::number(a.operand(0).range.first.row);
}

Value fnColumn(Args& a) {
    if (a.size() == 0) return Value::number(a.state().col());
    if (!a.isReference(0)) return Value::error(ErrorCode::Value);
    return Value::number(a.operand(0).range.first.col);
}

Value fnRows(Args& a) {
    // An argument that is present but no grid counts as one row; fnColumns treats it the same way.
    if (!a.isGrid(0)) return a.has(0) ? Value::number(1) : Value::error(ErrorCode::Value);
    return Value::number(a.grid(0).rows());
}

Value fnColumns(Args& a) {
    if (!a.isGrid(0)) return a.has(0) ? Value::number(1) : Value::error(ErrorCode::Value);
    return Value::number(a.grid(0).cols());
}

// clang-format off
const FunctionInfo kLookup[] = {
    {"VLOOKUP", fnVLookup, 3, 4},
    {"HLOOKUP", fnHLookup, 3, 4},
    {"MATCH", fnMatch, 2, 3},
    {"INDEX", fnIndex, 2, 3},
    {"LOOKUP", fnLookup, 2, 3},
    {"CHOOSE", fnChoose, 2, kAnyArgs},
    {"ROW", fnRow, 0, 1},
    {"COLUMN", fnColumn, 0, 1},
    {"ROWS", fnRows, 1, 1},
    {"COLUMNS", fnColumns, 1, 1},
};
// clang-format on

}  // namespace

// The table has static storage, so the span stays valid after the call.
std::span<const FunctionInfo> lookupFunctions() {
    return kLookup;
}

}  // namespace engine
