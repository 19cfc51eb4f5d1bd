#pragma once

#include <vector>

#include "engine/print/pagination.h"

namespace engine {
class Sheet;
struct PageSetup;
}  // namespace engine

// The pages a sheet prints on, from its print areas (else the cells in use),
// page breaks and page setup.
namespace engine::print {

// Paper, orientation, margins, scale and page order of a page setup, in
// points. Fitting to pages is not applied here; see sheetPages.
PaperFrame paperFrameOf(const PageSetup& setup);

// Row heights and column widths of a sheet in points. A column width in
// characters prints at 5.25 points a character plus 3.75 points of padding.
class SheetPageSource : public PageSource {
  public:
    explicit SheetPageSource(const Sheet& sheet) : sheet_(sheet) {}
    double rowHeight(int row) const override;
    double colWidth(int col) const override;
    bool rowBreakAt(int row) const override;
    bool colBreakAt(int col) const override;

  private:
    const Sheet& sheet_;
};

struct SheetPages {
    std::vector<Page> pages;       // in print order; empty when there is nothing to print
    double scalePercent = 100;     // the scale used, after fitting to pages
    std::vector<RangeRef> blocks;  // the print areas, or the cells in use
};

// When the page setup asks to fit so many pages wide and tall, the scale is
// the largest (at most 100 %, at least 10 %) that keeps within them.
SheetPages sheetPages(const Sheet& sheet);

}  // namespace engine::print
