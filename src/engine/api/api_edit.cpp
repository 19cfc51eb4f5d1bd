#include <algorithm>

#include "engine/api/api_support.h"
#include "engine/api/engine_calls.h"
#include "engine/api/sheet_registry.h"
#include "engine/model/sheet_clipboard.h"

namespace engine {

using api::firstRange;

namespace {

// The cells an insert or delete changes: the range and everything that moves.
RangeRef shiftedArea(const Sheet& sheet, const RangeRef& range, Shift shift) {
    RangeRef area = range;
    if (shift == Shift::Vertical) {
        area.last.row = int16_t(std::max<int>(range.last.row, sheet.lastRow()));
    } else {
        area.last.col = int16_t(std::max<int>(range.last.col, sheet.lastCol()));
    }
    return area;
}

int16_t insertOrDelete(SSHandle hss, int16_t shiftValue, bool insert) {
    Sheet* sheet = sheetOf(hss);
    if (!sheet) return BadHandle;
    if (sheetBeingEdited(hss)) return EditInProgress;
    if (shiftValue != int16_t(Shift::Horizontal) && shiftValue != int16_t(Shift::Vertical))
        return BadArgument;
    Shift shift = Shift(shiftValue);
    RangeRef range = firstRange(*sheet);
    if (sheet->anyLocked(shiftedArea(*sheet, range, shift))) return CellLocked;
    int16_t code = insert ? sheet->insertCells(range, shift) : sheet->deleteCells(range, shift);
    notifySheetChanged(hss);
    return code;
}

}  // namespace

int16_t SSEDITINSERT(SSHandle hss, int16_t shift) {
    return insertOrDelete(hss, shift, true);
}

int16_t SSEDITDELETE(SSHandle hss, int16_t shift) {
    return insertOrDelete(hss, shift, false);
}

int16_t SSEDITCLEAR(SSHandle hss, int16_t clearType) {
    Sheet* sheet = sheetOf(hss);
    if (!sheet) return BadHandle;
    if (sheetBeingEdited(hss)) return EditInProgress;
    if (clearType < 0 || clearType > int16_t(ClearType::All)) return BadArgument;
    RangeRef range = firstRange(*sheet);
    if (sheet->anyLocked(range)) return CellLocked;
    sheet->clear(range, ClearType(clearType));
    notifySheetChanged(hss);
    return Ok;
}

int16_t SSEDITCUT(SSHandle hss) {
    Sheet* sheet = sheetOf(hss);
    if (!sheet) return BadHandle;
    if (sheetBeingEdited(hss)) return EditInProgress;
    RangeRef range = firstRange(*sheet);
    if (sheet->anyLocked(range)) return CellLocked;
    int16_t code = cutToClipboard(*sheet, range);
    notifySheetChanged(hss);
    return code;
}

int16_t SSEDITCOPY(SSHandle hss) {
    const Sheet* sheet = sheetOf(hss);
    if (!sheet) return BadHandle;
    return copyToClipboard(*sheet, firstRange(*sheet));
}

int16_t SSEDITPASTE(SSHandle hss) {
    Sheet* sheet = sheetOf(hss);
    if (!sheet) return BadHandle;
    if (sheetBeingEdited(hss)) return EditInProgress;
    RangeRef target = firstRange(*sheet);
    CellBlock block;
    int16_t code = clipboardBlock(target, block);
    if (code != Ok) return code;
    if (sheet->anyLocked(pasteArea(block, target))) return CellLocked;
    code = sheet->pasteBlock(block, target);
    notifySheetChanged(hss);
    return code;
}

int16_t SSCOPYALL(SSHandle destination, SSHandle source) {
    auto to = sharedSheetOf(destination);
    auto from = sharedSheetOf(source);
    if (!to || !from) return BadHandle;
    if (to != from) *to = *from;
    notifySheetChanged(destination);
    return Ok;
}

int16_t SSSORT(SSHandle hss, int16_t byRows, int16_t key1, int16_t ascending1, int16_t key2,
               int16_t ascending2, int16_t key3, int16_t ascending3) {
    Sheet* sheet = sheetOf(hss);
    if (!sheet) return BadHandle;
    std::vector<SortBy> keys;
    for (auto [key, ascending] :
         {std::pair{key1, ascending1}, std::pair{key2, ascending2}, std::pair{key3, ascending3}}) {
        if (key != 0) keys.push_back({key, ascending != 0});
    }
    RangeRef range = firstRange(*sheet);
    if (sheetBeingEdited(hss)) return EditInProgress;
    if (keys.empty()) return BadArgument;
    if (sheet->anyLocked(range)) return CellLocked;
    int16_t code = sheet->sort(range, byRows != 0, keys);
    notifySheetChanged(hss);
    return code;
}

}  // namespace engine
