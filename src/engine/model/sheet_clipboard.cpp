/*
 * Moves blocks of cells between a sheet and the platform clipboard. Copy and cut turn a range into
 * a CellBlock and publish it in both formats. Paste runs the other way: clipboardBlock picks the
 * best format and fills a block, which Sheet::pasteBlock then writes.
 */
#include "engine/model/sheet_clipboard.h"

#include <algorithm>

#include "engine/model/sheet.h"
#include "platform/services/clipboard.h"

namespace engine {

namespace {

void putOnClipboard(const CellBlock& block) {
    platform::ClipboardContent content;
    content.text = platform::cellsToClipboardText(block.displayRows());
    content.formats[kCellClipboardFormat] = block.serialize();
    platform::clipboard::set(std::move(content));
}

}  // namespace

ResultCode copyToClipboard(const Sheet& sheet, const RangeRef& range) {
    putOnClipboard(sheet.copyBlock(range));
    return Ok;
}

ResultCode cutToClipboard(Sheet& sheet, const RangeRef& range) {
    // The block is taken before the clear, which removes the entries it has to hold.
    CellBlock block = sheet.copyBlock(range);
    block.cut = true;
    putOnClipboard(block);
    sheet.clear(range, ClearType::Contents);
    return Ok;
}

ResultCode clipboardBlock(const RangeRef& target, CellBlock& block) {
    platform::ClipboardContent content = platform::clipboard::get();
    auto own = content.formats.find(kCellClipboardFormat);
    // Private data that does not deserialize falls through to the text.
    if (own != content.formats.end() && CellBlock::deserialize(own->second, block)) return Ok;
    if (!content.text || content.text->empty()) return ClipboardEmpty;
    auto rows = platform::clipboardTextToCells(*content.text);
    for (const auto& row : rows)
        for (const auto& cell : row)
            if (cell.size() > size_t(kMaxCellText)) return TextTooLong;
    block = CellBlock::fromEntries(rows);
    if (block.rows < 1) return ClipboardEmpty;
    // Another program's formulas are taken as typed at the target.
    block.origin = CellRef{target.first.row, target.first.col};
    return Ok;
}

// Repeats the tiling test of Sheet::pasteBlock, so the two must change together: a 2 x 1 block
// fills a 4 x 3 target, but covers only 2 x 1 cells of a 3 x 3 one.
RangeRef pasteArea(const CellBlock& block, const RangeRef& target) {
    if (!block.cut && block.rows > 0 && block.cols > 0 && target.rows() % block.rows == 0 &&
        target.cols() % block.cols == 0)
        return target;
    RangeRef area = target;
    // Cut off at the sheet's edge; pasteBlock refuses a block that reaches past it.
    area.last.row = int16_t(std::min(kMaxRows, target.first.row + block.rows - 1));
    area.last.col = int16_t(std::min(kMaxCols, target.first.col + block.cols - 1));
    return area;
}

ResultCode pasteFromClipboard(Sheet& sheet, const RangeRef& target) {
    CellBlock block;
    ResultCode code = clipboardBlock(target, block);
    if (code != Ok) return code;
    return sheet.pasteBlock(block, target);
}

}  // namespace engine
