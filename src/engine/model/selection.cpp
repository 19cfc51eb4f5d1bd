#include "engine/model/selection.h"

#include <algorithm>

namespace engine {

namespace {

CellRef at(int row, int col) {
    CellRef ref;
    ref.row = int16_t(row);
    ref.col = int16_t(col);
    return ref;
}

}  // namespace

RangeRef orderedRange(int row1, int col1, int row2, int col2) {
    return {at(std::min(row1, row2), std::min(col1, col2)),
            at(std::max(row1, row2), std::max(col1, col2))};
}

Selection::Selection() : active_(at(1, 1)), ranges_{RangeRef::cell(at(1, 1))} {}

bool Selection::setActive(int row, int col) {
    if (!inSheet(row, col)) return false;
    active_ = at(row, col);
    ranges_.assign(1, RangeRef::cell(active_));
    return true;
}

bool Selection::moveActive(int row, int col) {
    if (!inSheet(row, col)) return false;
    active_ = at(row, col);
    return true;
}

bool Selection::select(int row1, int col1, int row2, int col2) {
    if (!inSheet(row1, col1) || !inSheet(row2, col2)) return false;
    RangeRef range = orderedRange(row1, col1, row2, col2);
    ranges_.assign(1, range);
    if (!range.contains(active_.row, active_.col)) active_ = range.first;
    return true;
}

bool Selection::add(int row1, int col1, int row2, int col2) {
    if (!inSheet(row1, col1) || !inSheet(row2, col2)) return false;
    ranges_.push_back(orderedRange(row1, col1, row2, col2));
    return true;
}

bool Selection::assign(CellRef active, const std::vector<RangeRef>& ranges) {
    if (!inSheet(active.row, active.col) || ranges.empty()) return false;
    for (const RangeRef& r : ranges) {
        if (!inSheet(r.first.row, r.first.col) || !inSheet(r.last.row, r.last.col) ||
            r.first.row > r.last.row || r.first.col > r.last.col)
            return false;
    }
    active_ = at(active.row, active.col);
    ranges_.clear();
    for (const RangeRef& r : ranges)
        ranges_.push_back(orderedRange(r.first.row, r.first.col, r.last.row, r.last.col));
    return true;
}

}  // namespace engine
