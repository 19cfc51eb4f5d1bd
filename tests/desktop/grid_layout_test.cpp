// Where the grid's rows and columns lie, and which cell a point is on.
#include "platform/qt/grid_layout.h"

#include <gtest/gtest.h>

#include "fake_grid.h"

using namespace platform;
using platform::qt::GridLayout;

namespace {

const QRect kClient(0, 0, 400, 218);  // headings 40 x 18: six columns and ten rows of cells

TEST(GridLayout, HitsCellsHeadingsAndBeyondTheLastShown) {
    desktop_test::FakeGrid grid;
    grid.top = {5, 2};
    grid.colWidths[3] = 0;  // C hidden
    const GridLayout layout = GridLayout::of(grid, kClient);
    struct Case {
        QPoint at;
        GridCellRef cell;
    };
    // With C hidden, the six columns shown are B and D to H, and the rows are 5 to 14. So the last
    // pixel is on row 14, column 8, and a point beyond gives row 15, column 9.
    const Case cases[] = {
        {{40, 18}, {5, 2}},     // the first pixel of the top-left cell
        {{99, 37}, {5, 2}},     // its last
        {{100, 38}, {6, 4}},    // B's neighbour is D: C is hidden
        {{10, 30}, {5, 0}},     // row heading
        {{60, 5}, {0, 2}},      // column heading
        {{5, 5}, {0, 0}},       // the corner
        {{399, 217}, {14, 8}},  // the last pixel: partly shown cells count
        {{500, 300}, {15, 9}},  // past the area: the next ones
    };
    for (const Case& c : cases)
        EXPECT_EQ(layout.hit(c.at, grid), c.cell) << c.at.x() << "," << c.at.y();

    grid.top = {100, 10};
    const GridLayout end = GridLayout::of(grid, kClient);
    EXPECT_EQ(end.hit({500, 300}, grid), (GridCellRef{100, 10})) << "never past the grid";
    // From row 100 there is no further row to lay out, although the area has room for ten.
    EXPECT_EQ(end.rows.size(), 1u);
}

TEST(GridLayout, DragsOverTheHeadingsStepBackOrKeepTheHeading) {
    desktop_test::FakeGrid grid;
    grid.top = {50, 4};
    const GridLayout layout = GridLayout::of(grid, kClient);
    // A drag's start decides how a heading is read: 0 as the row marks a start on a column
    // heading, 0 as the column one on a row heading.
    const GridCellRef fromCell{52, 5}, fromColumnHeading{0, 5}, fromRowHeading{52, 0};
    EXPECT_EQ(layout.dragHit({60, 5}, fromCell, grid), (GridCellRef{49, 4}))
        << "above: one row back";
    EXPECT_EQ(layout.dragHit({10, 30}, fromCell, grid), (GridCellRef{50, 3}))
        << "left: one column back";
    EXPECT_EQ(layout.dragHit({5, 5}, fromCell, grid), (GridCellRef{49, 3}));
    // x 130 is 90 pixels into the cells, so the second column shown, 5; the row stays at the top
    // row, 50.
    EXPECT_EQ(layout.dragHit({130, 5}, fromColumnHeading, grid), (GridCellRef{50, 5}))
        << "along the column headings: no scrolling";
    // y 50 is 32 pixels into the cells, so the second row, 51, with the column kept at the
    // leftmost, 4.
    EXPECT_EQ(layout.dragHit({10, 50}, fromRowHeading, grid), (GridCellRef{51, 4}));
    EXPECT_EQ(layout.dragHit({130, 50}, fromCell, grid), layout.hit({130, 50}, grid))
        << "over cells";

    grid.top = {1, 1};
    EXPECT_EQ(GridLayout::of(grid, kClient).dragHit({5, 5}, fromCell, grid), (GridCellRef{1, 1}))
        << "never before the first";
}

TEST(GridLayout, RangesClippedToWhatShows) {
    desktop_test::FakeGrid grid;
    grid.top = {3, 2};
    grid.rowHeights[4] = 0;
    const GridLayout layout = GridLayout::of(grid, kClient);
    EXPECT_EQ(layout.cellRect({3, 2}), QRect(40, 18, 60, 20));
    EXPECT_EQ(layout.cellRect({5, 2}), QRect(40, 38, 60, 20)) << "row 4 is hidden";
    EXPECT_TRUE(layout.cellRect({4, 2}).isEmpty());
    EXPECT_TRUE(layout.cellRect({2, 2}).isEmpty()) << "above the top row";
    // Rows 1 and 2 and column A lie before the top-left cell, which leaves row 3 across columns B
    // and C: 120 by 20.
    EXPECT_EQ(layout.rangeRect({1, 1, 3, 3}), QRect(40, 18, 120, 20)) << "the shown part only";
    EXPECT_EQ(layout.rangeRect({1, 1, 100, 10}), QRect(40, 18, 6 * 60, 10 * 20));
}

TEST(GridLayout, HeadingsSwitchedOffAndPageSizes) {
    desktop_test::FakeGrid grid;
    grid.shown.rowHeadings = grid.shown.colHeadings = false;
    const GridLayout layout = GridLayout::of(grid, kClient);
    EXPECT_EQ(layout.area, kClient);
    EXPECT_EQ(layout.cellRect({1, 1}), QRect(0, 0, 60, 20));
    EXPECT_EQ(layout.fullRows(), 10) << "218 pixels: ten whole rows and a part";
    // 400 pixels hold six columns of 60 and a part of 40, which is not counted.
    EXPECT_EQ(layout.fullCols(), 6);
    EXPECT_EQ(layout.hit({0, 0}, grid), (GridCellRef{1, 1}));
    // Row 1 is now taller than the whole area, so no row fits; the count still gives 1, so paging
    // by it always moves.
    grid.rowHeights[1] = 500;
    EXPECT_EQ(GridLayout::of(grid, kClient).fullRows(), 1) << "a page is never empty";
}

}  // namespace
