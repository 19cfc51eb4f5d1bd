#include <algorithm>

#include "engine/model/sheet.h"

// Inserting, deleting and clearing cells. A block that spans every column
// holding content (or every row, for columns) moves whole rows (columns):
// styled cells beyond it, row styles, heights and breaks move with it and
// every formula's references adjust. A narrower block moves only its own
// cells, and references into the moved cells follow them. An insert that
// would push content off the sheet is refused.
namespace engine {

namespace {

template <typename T>
void shiftVector(std::vector<T>& items, int at, int count, T fill) {
    // items[i] belongs to index i + 1; count > 0 inserts, < 0 removes.
    auto begin = items.begin() + (at - 1);
    if (count > 0) {
        std::move_backward(begin, items.end() - count, items.end());
        std::fill(begin, begin + count, fill);
    } else {
        std::move(begin - count, items.end(), begin);
        std::fill(items.end() + count, items.end(), fill);
    }
}

}  // namespace

void Sheet::shiftRowMeta(int at, int count) {
    shiftVector(rowStyles_, at, count, kInheritStyle);
    std::vector<std::pair<int16_t, int16_t>> heights;
    for (auto [row, height] : rowHeights_) {
        int r = row;
        if (r >= at) {
            if (count < 0 && r < at - count) continue;
            r += count;
        }
        if (r >= 1 && r <= kMaxRows) heights.push_back({int16_t(r), height});
    }
    rowHeights_ = std::move(heights);
    rowBreaks_.shift(at, count, kMaxRows);
}

void Sheet::shiftColMeta(int at, int count) {
    std::vector<StyleId> styles(colStyles_.begin(), colStyles_.end());
    shiftVector(styles, at, count, kInheritStyle);
    std::copy(styles.begin(), styles.end(), colStyles_.begin());
    std::vector<int> widths(colWidths_.begin(), colWidths_.end());
    shiftVector(widths, at, count, kDefaultColWidth);
    std::copy(widths.begin(), widths.end(), colWidths_.begin());
    shiftVector(colTexts_, at, count, std::string());
    colBreaks_.shift(at, count, kMaxCols);
}

namespace {

bool validBlock(const RangeRef& r) {
    return inSheet(r.first.row, r.first.col) && inSheet(r.last.row, r.last.col) &&
           r.first.row <= r.last.row && r.first.col <= r.last.col;
}

}  // namespace

bool Sheet::contentIn(int row1, int col1, int row2, int col2) const {
    for (int r = row1; r <= std::min<int>(row2, int(rows_.size())); ++r) {
        for (const Cell& c : rows_[size_t(r - 1)].cells) {
            if (!c.isBlank() && c.col() >= col1 && c.col() <= col2) return true;
        }
    }
    return false;
}

void Sheet::moveRowsDown(int fromRow, int col1, int col2, int n) {
    // Take the moving cells out, then put them back n rows lower.
    std::vector<Row> moved(rows_.size() > size_t(fromRow - 1) ? rows_.size() - size_t(fromRow - 1)
                                                              : 0);
    for (size_t i = 0; i < moved.size(); ++i) {
        auto& cells = rows_[size_t(fromRow - 1) + i].cells;
        auto from = std::stable_partition(cells.begin(), cells.end(), [&](const Cell& c) {
            return c.col() < col1 || c.col() > col2;
        });
        moved[i].cells.assign(std::make_move_iterator(from), std::make_move_iterator(cells.end()));
        cells.erase(from, cells.end());
    }
    for (size_t i = 0; i < moved.size(); ++i) {
        int target = fromRow + int(i) + n;
        if (target > kMaxRows) break;
        if (size_t(target) > rows_.size()) rows_.resize(size_t(target));
        auto& cells = rows_[size_t(target - 1)].cells;
        for (Cell& c : moved[i].cells) {
            auto at = std::lower_bound(cells.begin(), cells.end(), c.col(),
                                       [](const Cell& a, int v) { return a.col() < v; });
            cells.insert(at, std::move(c));
        }
    }
}

void Sheet::moveRowsUp(int fromRow, int col1, int col2, int n) {
    // Cells at fromRow and below, in col1..col2, go n rows up; the rows they
    // land on have been emptied in those columns.
    auto inBlock = [&](const Cell& c) { return c.col() >= col1 && c.col() <= col2; };
    for (int r = fromRow; r <= int(rows_.size()); ++r) {
        auto& from = rows_[size_t(r - 1)].cells;
        auto& to = rows_[size_t(r - 1 - n)].cells;
        auto split = std::stable_partition(from.begin(), from.end(),
                                           [&](const Cell& c) { return !inBlock(c); });
        for (auto it = split; it != from.end(); ++it) {
            auto at = std::lower_bound(to.begin(), to.end(), it->col(),
                                       [](const Cell& a, int v) { return a.col() < v; });
            to.insert(at, std::move(*it));
        }
        from.erase(split, from.end());
    }
}

void Sheet::moveColsRight(int row1, int row2, int fromCol, int n) {
    for (int r = row1; r <= std::min<int>(row2, int(rows_.size())); ++r) {
        auto& cells = rows_[size_t(r - 1)].cells;
        std::vector<Cell> kept;
        kept.reserve(cells.size());
        for (Cell& c : cells) {
            if (c.col() >= fromCol) {
                int to = c.col() + n;
                if (to > kMaxCols) continue;
                c.col_ = int16_t(to);
            }
            kept.push_back(std::move(c));
        }
        cells = std::move(kept);
    }
}

ResultCode Sheet::insertCells(const RangeRef& range, Shift shift) {
    if (!validBlock(range)) return BadArgument;
    ++revision_;
    const int r1 = range.first.row, r2 = range.last.row, c1 = range.first.col, c2 = range.last.col;
    if (shift == Shift::Vertical) {
        const int n = r2 - r1 + 1;
        // Spanning every column with content, the rows move as a whole.
        const bool whole = c1 == 1 && c2 >= lastCol();
        const int m1 = whole ? 1 : c1, m2 = whole ? kMaxCols : c2;
        if (contentIn(kMaxRows - n + 1, m1, kMaxRows, m2)) return NotAllowed;
        bool changed = size_t(r1) <= rows_.size();  // cells below move
        moveRowsDown(r1, m1, m2, n);
        RangeRef block{CellRef{int16_t(r1), int16_t(c1)},
                       CellRef{int16_t(std::max(r1, kMaxRows - n)), int16_t(c2)}};
        forEachFormula([&](Formula& f) {
            if (whole) {
                changed = f.insertRows(r1, n) || changed;
            } else {
                changed = f.moveBlock(block, n, 0) || changed;
            }
        });
        if (whole) shiftRowMeta(r1, n);
        // Rows added below everything and read by no formula change no link
        // and no value: computing what waits (and the volatile formulas)
        // gives what a full recalculation would. A cycle is left to the full
        // one: each recalculation iterates it further.
        if (!changed && circularCount_ == 0) {
            while (!rows_.empty() && rows_.back().cells.empty()) rows_.pop_back();
            recalc();
            return Ok;
        }
    } else {
        const int n = c2 - c1 + 1;
        const bool whole = r1 == 1 && r2 >= lastRow();
        const int m1 = whole ? 1 : r1, m2 = whole ? kMaxRows : r2;
        if (contentIn(m1, kMaxCols - n + 1, m2, kMaxCols)) return NotAllowed;
        moveColsRight(m1, m2, c1, n);
        RangeRef block{CellRef{int16_t(r1), int16_t(c1)},
                       CellRef{int16_t(r2), int16_t(std::max(c1, kMaxCols - n))}};
        forEachFormula([&](Formula& f) {
            if (whole) {
                f.insertCols(c1, n);
            } else {
                f.moveBlock(block, 0, n);
            }
        });
        if (whole) shiftColMeta(c1, n);
    }
    while (!rows_.empty() && rows_.back().cells.empty()) rows_.pop_back();
    rebuildDependencies();
    recalcAll();
    return Ok;
}

ResultCode Sheet::deleteCells(const RangeRef& range, Shift shift) {
    if (!validBlock(range)) return BadArgument;
    ++revision_;
    const int r1 = range.first.row, r2 = range.last.row, c1 = range.first.col, c2 = range.last.col;
    if (shift == Shift::Vertical) {
        const int n = r2 - r1 + 1;
        const bool whole = c1 == 1 && c2 >= lastCol();
        const int m1 = whole ? 1 : c1, m2 = whole ? kMaxCols : c2;
        for (int r = r1; r <= std::min<int>(r2, int(rows_.size())); ++r) {
            std::erase_if(rows_[size_t(r - 1)].cells,
                          [&](const Cell& c) { return c.col() >= m1 && c.col() <= m2; });
        }
        moveRowsUp(r2 + 1, m1, m2, n);
        forEachFormula([&](Formula& f) {
            if (whole) {
                f.removeRows(r1, n);
            } else if (r2 < kMaxRows) {
                f.moveBlock(RangeRef{CellRef{int16_t(r2 + 1), int16_t(c1)},
                                     CellRef{int16_t(kMaxRows), int16_t(c2)}},
                            -n, 0);
            }
        });
        if (whole) shiftRowMeta(r1, -n);
    } else {
        const int n = c2 - c1 + 1;
        const bool whole = r1 == 1 && r2 >= lastRow();
        const int m1 = whole ? 1 : r1, m2 = whole ? kMaxRows : r2;
        for (int r = m1; r <= std::min<int>(m2, int(rows_.size())); ++r) {
            auto& cells = rows_[size_t(r - 1)].cells;
            std::erase_if(cells, [&](const Cell& c) { return c.col() >= c1 && c.col() <= c2; });
            for (Cell& c : cells) {
                if (c.col() > c2) c.col_ = int16_t(c.col() - n);
            }
        }
        forEachFormula([&](Formula& f) {
            if (whole) {
                f.removeCols(c1, n);
            } else if (c2 < kMaxCols) {
                f.moveBlock(RangeRef{CellRef{int16_t(r1), int16_t(c2 + 1)},
                                     CellRef{int16_t(r2), int16_t(kMaxCols)}},
                            0, -n);
            }
        });
        if (whole) shiftColMeta(c1, -n);
    }
    while (!rows_.empty() && rows_.back().cells.empty()) rows_.pop_back();
    rebuildDependencies();
    recalcAll();
    return Ok;
}

void Sheet::forEachFormula(const std::function<void(Formula&)>& fn) {
    for (Row& row : rows_) {
        for (Cell& c : row.cells) {
            if (c.formula_) fn(*c.formula_);
        }
    }
}

void Sheet::clear(const RangeRef& range, ClearType type) {
    ++revision_;
    holdRecalc();
    for (int r = range.first.row; r <= std::min<int>(range.last.row, int(rows_.size())); ++r) {
        std::vector<int> cols;
        for (const Cell& c : rows_[size_t(r - 1)].cells) {
            if (c.col() >= range.first.col && c.col() <= range.last.col) cols.push_back(c.col());
        }
        for (int col : cols) {
            if (type != ClearType::Formats) clearContent(r, col);
            if (type != ClearType::Contents) setCellStyle(r, col, kInheritStyle);
        }
    }
    if (type != ClearType::Contents) {
        bool allCols = range.first.col == 1 && range.last.col == kMaxCols;
        bool allRows = range.first.row == 1 && range.last.row == kMaxRows;
        if (allCols) {
            for (int r = range.first.row; r <= range.last.row; ++r)
                rowStyles_[size_t(r - 1)] = kInheritStyle;
        }
        if (allRows) {
            for (int c = range.first.col; c <= range.last.col; ++c)
                colStyles_[size_t(c - 1)] = kInheritStyle;
        }
        if (allRows && allCols) sheetStyle_ = kDefaultStyle;
    }
    releaseRecalc();
}

}  // namespace engine
