#include "engine/model/sheet_clipboard.h"

#include "engine/model/cell_block.h"
#include "engine/model/sheet.h"
#include "platform/services/clipboard.h"

namespace engine {

ResultCode copyToClipboard(const Sheet& sheet, const RangeRef& range) {
    CellBlock block = sheet.copyBlock(range);
    platform::ClipboardContent content;
    content.text = platform::cellsToClipboardText(block.displayRows());
    content.formats[kCellClipboardFormat] = block.serialize();
    platform::clipboard::set(std::move(content));
    return Ok;
}

ResultCode cutToClipboard(Sheet& sheet, const RangeRef& range) {
    ResultCode code = copyToClipboard(sheet, range);
    if (code != Ok) return code;
    sheet.clear(range, ClearType::Contents);
    return Ok;
}

ResultCode pasteFromClipboard(Sheet& sheet, const RangeRef& target) {
    platform::ClipboardContent content = platform::clipboard::get();
    CellBlock block;
    auto own = content.formats.find(kCellClipboardFormat);
    if (own != content.formats.end() && CellBlock::deserialize(own->second, block))
        return sheet.pasteBlock(block, target);
    if (!content.text || content.text->empty()) return ClipboardEmpty;
    block = CellBlock::fromEntries(platform::clipboardTextToCells(*content.text));
    if (block.rows < 1) return ClipboardEmpty;
    // Another program's formulas are taken as typed at the target.
    block.origin = CellRef{target.first.row, target.first.col};
    return sheet.pasteBlock(block, target);
}

}  // namespace engine
