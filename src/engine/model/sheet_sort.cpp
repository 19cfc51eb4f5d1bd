#include <algorithm>

#include "engine/formula/coerce.h"
#include "engine/model/sheet.h"

// Sorting the rows (or columns) of a range by up to three keys. Whole lines
// of the range move, with their styles; formulas move as if copied, so their
// relative references follow the line.
namespace engine {

namespace {

// <0, 0, >0 for a before b in ascending order: numbers, texts and booleans
// in the order formulas compare them, then errors by code; blanks are
// handled by the caller.
int sortOrder(const Value& a, const Value& b) {
    if (a.isError() || b.isError()) {
        if (a.isError() != b.isError()) return a.isError() ? 1 : -1;
        return int(a.asError()) - int(b.asError());
    }
    return compareValues(a, b);
}

}  // namespace

ResultCode Sheet::sort(const RangeRef& range, bool byRows, const std::vector<SortBy>& keys) {
    if (!inSheet(range.first.row, range.first.col) || !inSheet(range.last.row, range.last.col) ||
        range.first.row > range.last.row || range.first.col > range.last.col)
        return BadArgument;
    ++revision_;
    if (keys.empty() || keys.size() > 3) return BadArgument;
    for (const SortBy& key : keys) {
        int lo = byRows ? range.first.col : range.first.row;
        int hi = byRows ? range.last.col : range.last.row;
        if (key.index < lo || key.index > hi) return SortKey;
    }
    const int lines = byRows ? range.rows() : range.cols();
    const int start = byRows ? range.first.row : range.first.col;

    // The key values of every line, read once.
    std::vector<std::vector<Value>> keyValues(static_cast<size_t>(lines));
    for (int i = 0; i < lines; ++i) {
        for (const SortBy& key : keys) {
            keyValues[size_t(i)].push_back(byRows ? value(start + i, key.index)
                                                  : value(key.index, start + i));
        }
    }
    std::vector<int> order(static_cast<size_t>(lines));
    for (int i = 0; i < lines; ++i) order[size_t(i)] = i;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        for (size_t k = 0; k < keys.size(); ++k) {
            const Value& va = keyValues[size_t(a)][k];
            const Value& vb = keyValues[size_t(b)][k];
            bool ea = va.isEmpty(), eb = vb.isEmpty();
            if (ea || eb) {
                if (ea == eb) continue;
                return eb;  // blanks last in either direction
            }
            int c = sortOrder(va, vb);
            if (c != 0) return keys[k].ascending ? c < 0 : c > 0;
        }
        return false;
    });

    // Take the range's cells out and put each line back at its new place.
    struct Taken {
        int row;
        Cell cell;
    };
    std::vector<std::vector<Taken>> taken(static_cast<size_t>(lines));
    int lastStored = std::min<int>(range.last.row, int(rows_.size()));
    for (int r = range.first.row; r <= lastStored; ++r) {
        auto& cells = rows_[size_t(r - 1)].cells;
        auto split = std::stable_partition(cells.begin(), cells.end(), [&](const Cell& c) {
            return c.col() < range.first.col || c.col() > range.last.col;
        });
        for (auto it = split; it != cells.end(); ++it) {
            int line = byRows ? r - start : it->col() - start;
            taken[size_t(line)].push_back({r, std::move(*it)});
        }
        cells.erase(split, cells.end());
    }
    for (int newLine = 0; newLine < lines; ++newLine) {
        int oldLine = order[size_t(newLine)];
        int delta = newLine - oldLine;
        for (Taken& t : taken[size_t(oldLine)]) {
            int row = byRows ? start + newLine : t.row;
            int col = byRows ? t.cell.col() : start + newLine;
            if (t.cell.formula_ && delta != 0) {
                *t.cell.formula_ = byRows ? t.cell.formula_->translated(delta, 0)
                                          : t.cell.formula_->translated(0, delta);
            }
            t.cell.col_ = int16_t(col);
            if (size_t(row) > rows_.size()) rows_.resize(size_t(row));
            auto& cells = rows_[size_t(row - 1)].cells;
            auto at = std::lower_bound(cells.begin(), cells.end(), col,
                                       [](const Cell& a, int v) { return a.col() < v; });
            cells.insert(at, std::move(t.cell));
        }
    }
    rebuildDependencies();
    recalcAll();
    return Ok;
}

}  // namespace engine
