#pragma once

#include <cstdint>
#include <vector>

#include "engine/formula/cell_ref.h"

// Splitting a sheet into printed pages. The layout is pure data: which rows
// and columns each page holds, in print order. Sizes are in points (1/72 in).
namespace engine::print {

// What the pagination needs to know about a sheet.
class PageSource {
  public:
    virtual ~PageSource() = default;
    virtual double rowHeight(int row) const = 0;  // 0 for a hidden row
    virtual double colWidth(int col) const = 0;   // 0 for a hidden column
    virtual bool rowBreakAt(int row) const = 0;   // a page starts at this row
    virtual bool colBreakAt(int col) const = 0;   // a page starts at this column
};

enum class PageOrder { DownThenOver, OverThenDown };

// The printable frame of one sheet of paper.
struct PaperFrame {
    double paperWidth = 612, paperHeight = 792;  // portrait; swap for landscape
    double marginLeft = 54, marginRight = 54, marginTop = 72, marginBottom = 72;
    double scalePercent = 100;  // cell sizes are scaled by this
    PageOrder order = PageOrder::DownThenOver;

    double bodyWidth() const;  // in unscaled cell points
    double bodyHeight() const;
};

struct Page {
    int number = 1;  // 1-based, in print order
    int area = 0;    // index of the block it comes from
    RangeRef cells;  // rows and columns on this page
    bool operator==(const Page&) const = default;
};

// Pages for `blocks` (the print areas, or the used range), one block after
// the other. Inside a block, rows and columns fill the body until the next
// one does not fit or a break starts a new page; a row or column larger than
// the body gets a page of its own.
std::vector<Page> paginate(const PageSource& source, const std::vector<RangeRef>& blocks,
                           const PaperFrame& frame);

// The first row of each page band in [first, last]: the row sizes and breaks
// split the range. Columns use the same rule.
std::vector<int> splitBands(int first, int last, double room, bool rows, const PageSource& source);

}  // namespace engine::print
