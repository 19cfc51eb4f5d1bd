#include "engine/print/sheet_pages.h"

#include <algorithm>
#include <set>

#include "engine/model/sheet.h"

namespace engine::print {

namespace {
constexpr double kPointsPerTwip = 1.0 / 20;
constexpr double kPointsPerChar = 5.25;
constexpr double kColumnPadding = 3.75;

// Pages across and down that `pages` span.
std::pair<size_t, size_t> extent(const std::vector<Page>& pages) {
    std::set<std::pair<int, int>> across, down;
    for (const Page& p : pages) {
        across.insert({p.area, p.cells.first.col});
        down.insert({p.area, p.cells.first.row});
    }
    return {across.size(), down.size()};
}
}  // namespace

PaperFrame paperFrameOf(const PageSetup& setup) {
    PaperFrame f;
    PaperSize size = paperSize(setup.paper);
    double width = size.width * kPointsPerTwip, height = size.height * kPointsPerTwip;
    if (setup.orientation == Orientation::Landscape) std::swap(width, height);
    f.paperWidth = width;
    f.paperHeight = height;
    f.marginLeft = setup.marginLeft * kPointsPerTwip;
    f.marginRight = setup.marginRight * kPointsPerTwip;
    f.marginTop = setup.marginTop * kPointsPerTwip;
    f.marginBottom = setup.marginBottom * kPointsPerTwip;
    f.scalePercent = std::clamp(setup.scalePercent, 10, 400);
    f.order = setup.leftToRight ? PageOrder::OverThenDown : PageOrder::DownThenOver;
    return f;
}

double SheetPageSource::rowHeight(int row) const {
    return sheet_.rowHeight(row) * kPointsPerTwip;
}

double SheetPageSource::colWidth(int col) const {
    int width = sheet_.colWidth(col);
    return width == 0 ? 0 : width / 256.0 * kPointsPerChar + kColumnPadding;
}

bool SheetPageSource::rowBreakAt(int row) const {
    return sheet_.rowBreaks().has(row);
}
bool SheetPageSource::colBreakAt(int col) const {
    return sheet_.colBreaks().has(col);
}

SheetPages sheetPages(const Sheet& sheet) {
    SheetPages out;
    out.blocks = sheet.printAreas();
    if (out.blocks.empty() && sheet.lastRow() > 0)
        out.blocks.push_back({{1, 1}, {int16_t(sheet.lastRow()), int16_t(sheet.lastCol())}});
    SheetPageSource source(sheet);
    const PageSetup& setup = sheet.pageSetup();
    PaperFrame frame = paperFrameOf(setup);
    out.pages = paginate(source, out.blocks, frame);
    if (setup.fitPagesWide > 0 || setup.fitPagesTall > 0) {
        auto fits = [&](const std::vector<Page>& pages) {
            auto [across, down] = extent(pages);
            return (setup.fitPagesWide <= 0 || across <= size_t(setup.fitPagesWide)) &&
                   (setup.fitPagesTall <= 0 || down <= size_t(setup.fitPagesTall));
        };
        frame.scalePercent = 100;
        out.pages = paginate(source, out.blocks, frame);
        while (!fits(out.pages) && frame.scalePercent > 10) {
            frame.scalePercent -= 1;
            out.pages = paginate(source, out.blocks, frame);
        }
    }
    out.scalePercent = frame.scalePercent;
    return out;
}

}  // namespace engine::print
