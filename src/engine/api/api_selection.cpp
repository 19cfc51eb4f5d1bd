#include <algorithm>

#include "engine/api/api_support.h"
#include "engine/api/engine_calls.h"
#include "engine/api/sheet_registry.h"

namespace engine {

int16_t SSGETLASTROW(SSHandle hss, int16_t* row) {
    const Sheet* sheet = sheetOf(hss);
    if (!sheet) return BadHandle;
    if (!row) return BadArgument;
    *row = int16_t(sheet->lastRow());
    return Ok;
}

int16_t SSGETLASTCOL(SSHandle hss, int16_t* col) {
    const Sheet* sheet = sheetOf(hss);
    if (!sheet) return BadHandle;
    if (!col) return BadArgument;
    *col = int16_t(sheet->lastCol());
    return Ok;
}

int16_t SSGETACTIVECELL(SSHandle hss, int16_t* row, int16_t* col) {
    const Sheet* sheet = sheetOf(hss);
    if (!sheet) return BadHandle;
    if (!row || !col) return BadArgument;
    *row = sheet->selection().active().row;
    *col = sheet->selection().active().col;
    return Ok;
}

int16_t SSSETACTIVECELL(SSHandle hss, int16_t row, int16_t col) {
    Sheet* sheet = sheetOf(hss);
    if (!sheet) return BadHandle;
    if (!sheet->selection().setActive(row, col)) return BadArgument;
    notifySheetChanged(hss);
    return Ok;
}

int16_t SSGETSELECTION(SSHandle hss, int16_t index, int16_t* row1, int16_t* col1, int16_t* row2,
                       int16_t* col2) {
    const Sheet* sheet = sheetOf(hss);
    if (!sheet) return BadHandle;
    const auto& ranges = sheet->selection().ranges();
    if (!row1 || !col1 || !row2 || !col2 || index < 0 || size_t(index) >= ranges.size())
        return BadArgument;
    const RangeRef& r = ranges[size_t(index)];
    *row1 = r.first.row;
    *col1 = r.first.col;
    *row2 = r.last.row;
    *col2 = r.last.col;
    return Ok;
}

namespace {

// A corner of 0 (the program's "no row", from an empty sheet's extent) means
// the first row or column.
int corner(int n) {
    return std::max(n, 1);
}

}  // namespace

int16_t SSSETSELECTION(SSHandle hss, int16_t row1, int16_t col1, int16_t row2, int16_t col2) {
    Sheet* sheet = sheetOf(hss);
    if (!sheet) return BadHandle;
    if (!sheet->selection().select(corner(row1), corner(col1), corner(row2), corner(col2)))
        return BadArgument;
    notifySheetChanged(hss);
    return Ok;
}

int16_t SSADDSELECTION(SSHandle hss, int16_t row1, int16_t col1, int16_t row2, int16_t col2) {
    Sheet* sheet = sheetOf(hss);
    if (!sheet) return BadHandle;
    if (!sheet->selection().add(corner(row1), corner(col1), corner(row2), corner(col2)))
        return BadArgument;
    notifySheetChanged(hss);
    return Ok;
}

int16_t SSSHOWACTIVECELL(SSHandle hss) {
    if (!sheetOf(hss)) return BadHandle;
    notifySheetChanged(hss);
    return Ok;
}

}  // namespace engine
