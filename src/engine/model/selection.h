#pragma once

#include <vector>

#include "engine/formula/cell_ref.h"

// The active cell and the selected ranges (index 0 first). There is always at
// least one range; a fresh sheet has A1 active and A1:A1 selected.
namespace engine {

class Selection {
  public:
    Selection();

    CellRef active() const { return active_; }
    // Makes (row, col) active and the one selected range. False when out of the sheet.
    bool setActive(int row, int col);
    // Keeps the ranges; only moves the active cell. False when out of the sheet.
    bool moveActive(int row, int col);

    const std::vector<RangeRef>& ranges() const { return ranges_; }
    const RangeRef& first() const { return ranges_.front(); }
    // One range with corners put in order; the active cell becomes its
    // top-left corner unless it already lies inside. False when a corner is
    // outside the sheet.
    bool select(int row1, int col1, int row2, int col2);
    // Adds a further range (corners in order). False when outside the sheet.
    bool add(int row1, int col1, int row2, int col2);
    // Replaces everything (used when loading); ranges must be in the sheet and
    // not empty, else false and nothing changes.
    bool assign(CellRef active, const std::vector<RangeRef>& ranges);

    bool operator==(const Selection&) const = default;

  private:
    CellRef active_;
    std::vector<RangeRef> ranges_;
};

// True when (row, col) lies in the sheet.
constexpr bool inSheet(int row, int col) {
    return row >= 1 && row <= kMaxRows && col >= 1 && col <= kMaxCols;
}

// The range with corners (row1, col1), (row2, col2) put in order.
RangeRef orderedRange(int row1, int col1, int row2, int col2);

}  // namespace engine
