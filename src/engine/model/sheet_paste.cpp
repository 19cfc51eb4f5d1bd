#include "engine/model/sheet.h"

// Copying a block out of the sheet and pasting it back.
namespace engine {

CellBlock Sheet::copyBlock(const RangeRef& range) const {
    CellBlock block;
    block.rows = range.rows();
    block.cols = range.cols();
    block.origin = CellRef{range.first.row, range.first.col};
    int lastStored = std::min<int>(range.last.row, int(rows_.size()));
    for (int r = range.first.row; r <= lastStored; ++r) {
        for (const Cell& c : rows_[size_t(r - 1)].cells) {
            if (c.col() < range.first.col || c.col() > range.last.col) continue;
            CellBlock::Item item;
            item.row = int16_t(r - range.first.row);
            item.col = int16_t(c.col() - range.first.col);
            item.entry = c.entry();
            item.display = displayText(r, c.col());
            item.style = effectiveStyle(r, c.col());
            item.hasStyle = true;
            block.items.push_back(std::move(item));
        }
    }
    return block;
}

ResultCode Sheet::pasteBlock(const CellBlock& block, const RangeRef& target) {
    if (block.rows < 1 || block.cols < 1) return ClipboardEmpty;
    if (!inSheet(target.first.row, target.first.col) || !inSheet(target.last.row, target.last.col))
        return BadArgument;
    ++revision_;
    int tileRows = 1, tileCols = 1;
    if (!block.cut && target.rows() % block.rows == 0 && target.cols() % block.cols == 0) {
        tileRows = target.rows() / block.rows;
        tileCols = target.cols() / block.cols;
    }
    if (target.first.row + block.rows - 1 > kMaxRows ||
        target.first.col + block.cols - 1 > kMaxCols)
        return PasteShape;

    // Formulas are compiled once and translated for each place.
    std::vector<std::optional<Formula>> formulas(block.items.size());
    for (size_t i = 0; i < block.items.size(); ++i) {
        const std::string& entry = block.items[i].entry;
        if (entry.size() > 1 && entry[0] == '=') formulas[i] = Formula::parse(entry.substr(1));
    }
    std::vector<StyleId> styleIds(block.items.size(), kInheritStyle);
    for (size_t i = 0; i < block.items.size(); ++i) {
        if (block.items[i].hasStyle) styleIds[i] = styles_.intern(block.items[i].style);
    }

    holdRecalc();
    ResultCode result = Ok;
    for (int tr = 0; tr < tileRows; ++tr) {
        for (int tc = 0; tc < tileCols; ++tc) {
            int top = target.first.row + tr * block.rows;
            int left = target.first.col + tc * block.cols;
            // Blank the place first: cells the block does not hold come out empty.
            for (int r = top; r < top + block.rows; ++r) {
                for (int c = left; c < left + block.cols; ++c) clearContent(r, c);
            }
            for (size_t i = 0; i < block.items.size(); ++i) {
                const CellBlock::Item& item = block.items[i];
                int row = top + item.row, col = left + item.col;
                if (formulas[i]) {
                    Formula moved =
                        block.cut ? *formulas[i]
                                  : formulas[i]->translated(row - (block.origin.row + item.row),
                                                            col - (block.origin.col + item.col));
                    storeFormula(cellAt(row, col), row, col, std::move(moved));
                    afterChange(row, col);
                } else if (!item.entry.empty()) {
                    ResultCode code = setEntry(row, col, item.entry);
                    if (code != Ok && result == Ok) result = code;
                }
                if (styleIds[i] != kInheritStyle) setCellStyle(row, col, styleIds[i]);
            }
        }
    }
    releaseRecalc();
    return result;
}

}  // namespace engine
