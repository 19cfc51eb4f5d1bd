#pragma once

#include "engine/formula/cell_ref.h"
#include "engine/model/cell_block.h"
#include "engine/result_codes.h"

// Cut, copy and paste between a sheet and the platform clipboard. The
// clipboard gets the cells twice: tab-separated displayed texts for other
// programs and the engine's private format with entries and styles.
namespace engine {

class Sheet;

inline constexpr const char* kCellClipboardFormat = "application/x-velm-cells";

ResultCode copyToClipboard(const Sheet& sheet, const RangeRef& range);
// Copies, then clears the range's contents (styles stay). The cut cells
// paste once, at the target's top-left, with their formulas unchanged.
ResultCode cutToClipboard(Sheet& sheet, const RangeRef& range);

// What a paste at `target` would put in: the engine's own cells when the
// clipboard still holds them, else the clipboard's text as tab-separated
// cells typed at the target. ClipboardEmpty when there is neither;
// TextTooLong when a text cell is longer than kMaxCellText.
ResultCode clipboardBlock(const RangeRef& target, CellBlock& block);
// The cells a paste of `block` at `target` writes (see Sheet::pasteBlock).
RangeRef pasteArea(const CellBlock& block, const RangeRef& target);
ResultCode pasteFromClipboard(Sheet& sheet, const RangeRef& target);

}  // namespace engine
