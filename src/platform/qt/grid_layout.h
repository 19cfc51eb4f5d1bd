#pragma once

#include <QPoint>
#include <QRect>
#include <vector>

#include "platform/core/grid_presentation.h"

namespace platform::qt {

// Where a grid's shown rows and columns lie in its widget: worked out once
// a paint from the presentation's sizes, from the top-left cell on until the
// cell area is full. Hidden rows and columns (size 0) are left out.
struct GridLayout {
    struct Span {
        int index;  // row or column, 1-based
        int start;  // first pixel
        int size;   // pixels
        int end() const { return start + size; }
    };

    QRect area;  // the cells' part of the widget: inside the headings and scroll bars
    int rowHeadingWidth = 0;
    int colHeadingHeight = 0;
    std::vector<Span> cols;
    std::vector<Span> rows;

    // `client`: the widget less its scroll bars.
    static GridLayout of(const GridPresentation& grid, const QRect& client);

    // The cell under a point: row 0 on the column headings, column 0 on the
    // row headings; past the last shown cell, the next row or column (at
    // most the last of the grid).
    GridCellRef hit(QPoint at, const GridPresentation& grid) const;
    // The cell a drag that was pressed on `press` has reached: over the
    // headings, the row or column before the first shown (so the grid
    // scrolls back one at a time), or the first shown when the drag began on
    // that heading (whole columns or rows are being chosen).
    GridCellRef dragHit(QPoint at, GridCellRef press, const GridPresentation& grid) const;
    // The pixels of the shown part of a range (empty when none of it shows).
    QRect rangeRect(const GridRange& range) const;
    QRect cellRect(GridCellRef cell) const {
        return rangeRect({cell.row, cell.col, cell.row, cell.col});
    }
    // Whole rows and columns that fit the area (at least 1).
    int fullRows() const;
    int fullCols() const;
};

}  // namespace platform::qt
