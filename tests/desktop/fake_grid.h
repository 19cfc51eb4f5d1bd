/*
 * Answers the grid interface's questions from plain public fields, so a test sets up a grid by
 * assigning to them. Nothing is cached here: a changed size, switch or top-left cell shows in the
 * next call. The layout tests therefore change a field and build the layout again from the same
 * grid.
 */
#pragma once

#include <map>
#include <utility>

#include "platform/core/grid_presentation.h"

namespace desktop_test {

// A grid presentation of fixed sizes with the cells a test puts in it:
// 100 rows of 20 pixels, 10 columns of 60, headings 40 wide and 18 high.
struct FakeGrid : platform::GridPresentation {
    // Keyed by row, then column. A cell missing here reads as a default GridCell.
    std::map<std::pair<int, int>, platform::GridCell> cells;
    // A width of 0 hides the column, as a height of 0 hides a row.
    std::map<int, int> colWidths;   // the others are 60
    std::map<int, int> rowHeights;  // the others are 20
    platform::GridSwitches shown;
    platform::GridCellRef active{1, 1};
    std::vector<platform::GridRange> ranges{{1, 1, 1, 1}};
    platform::GridCellRef top{1, 1};
    platform::GridEditor edit;
    platform::GridColor back = 0xFFFFFF;

    int rowCount() const override { return 100; }
    int colCount() const override { return 10; }
    int colWidth(int c) const override { return colWidths.count(c) ? colWidths.at(c) : 60; }
    int rowHeight(int r) const override { return rowHeights.count(r) ? rowHeights.at(r) : 20; }
    // Zero when switched off, so the cells start at the client area's edge.
    int rowHeadingWidth() const override { return shown.rowHeadings ? 40 : 0; }
    int colHeadingHeight() const override { return shown.colHeadings ? 18 : 0; }
    // One letter is enough for the ten columns: 1 is "A", 10 is "J".
    std::string colHeading(int c) const override { return std::string(1, char('A' + c - 1)); }
    std::string rowHeading(int r) const override { return std::to_string(r); }
    platform::GridFont headingFont() const override { return {}; }
    platform::GridCell cell(int r, int c) const override {
        auto it = cells.find({r, c});
        return it == cells.end() ? platform::GridCell{} : it->second;
    }
    platform::GridColor backColor() const override { return back; }
    platform::GridSwitches switches() const override { return shown; }
    platform::GridCellRef activeCell() const override { return active; }
    std::vector<platform::GridRange> selection() const override { return ranges; }
    platform::GridCellRef topLeft() const override { return top; }
    platform::GridEditor editor() const override { return edit; }
};

}  // namespace desktop_test
