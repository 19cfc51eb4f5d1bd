/*
 * Checks how rows and columns are cut into pages, against a fake sheet whose sizes and breaks are
 * plain maps and sets. splitBands is tried alone on rows first; the other tests go through
 * paginate, which cuts each area both ways and numbers the pages. The room is the paper less its
 * margins, divided by the scale, and a page takes rows or columns until the next would overflow it
 * or a break starts there.
 */
#include "engine/print/pagination.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace engine::print {
namespace {

// Rows 20 pt high and columns 50 pt wide unless set otherwise.
struct FakeSheet : PageSource {
    // Keyed by row or column number from 1; a size of 0 hides the row or column.
    std::map<int, double> heights, widths;
    // A number here starts a page: the break lies before that row or column.
    std::set<int> rowBreaks, colBreaks;
    double rowHeight(int r) const override {
        auto it = heights.find(r);
        return it == heights.end() ? 20 : it->second;
    }
    double colWidth(int c) const override {
        auto it = widths.find(c);
        return it == widths.end() ? 50 : it->second;
    }
    bool rowBreakAt(int r) const override { return rowBreaks.count(r) > 0; }
    bool colBreakAt(int c) const override { return colBreaks.count(c) > 0; }
};

// Both corners are part of the range and are given row first, so block(1, 1, 5, 2) is A1:B5.
RangeRef block(int r1, int c1, int r2, int c2) {
    RangeRef b;
    b.first = {int16_t(r1), int16_t(c1)};
    b.last = {int16_t(r2), int16_t(c2)};
    return b;
}

// A body of 100 x 100 points: five rows and two columns a page.
PaperFrame smallFrame() {
    PaperFrame f;
    f.paperWidth = 120;
    f.paperHeight = 120;
    f.marginLeft = f.marginRight = f.marginTop = f.marginBottom = 10;
    return f;
}

std::vector<RangeRef> cellsOf(const std::vector<Page>& pages) {
    std::vector<RangeRef> out;
    for (const Page& p : pages) out.push_back(p.cells);
    return out;
}

TEST(Pagination, SplitsByRoomAndBreaks) {
    struct Case {
        const char* name;
        std::set<int> rowBreaks;
        std::map<int, double> heights;
        int first, last;
        std::vector<int> starts;
    };
    // The starts are the first rows of the pages on a 100-point body. With a break at 3, rows 1
    // and 2 stand alone, rows 3 to 7 fill 100 points exactly and row 8 spills, which gives 1, 3,
    // 8.
    const Case cases[] = {
        {"fits on one page", {}, {}, 1, 5, {1}},
        {"sixth row spills", {}, {}, 1, 6, {1, 6}},
        {"full pages", {}, {}, 1, 15, {1, 6, 11}},
        {"break starts a page", {3}, {}, 1, 8, {1, 3, 8}},
        {"break at the first row is no extra page", {1}, {}, 1, 4, {1}},
        {"break outside the range is ignored", {20}, {}, 1, 4, {1}},
        {"hidden rows take no room", {}, {{2, 0}, {3, 0}}, 1, 7, {1}},
        {"a row taller than the body gets its own page", {}, {{2, 300}}, 1, 4, {1, 2, 3}},
        {"tall first row", {}, {{1, 300}}, 1, 3, {1, 2}},
        {"empty range", {}, {}, 5, 4, {}},
    };
    for (const Case& c : cases) {
        FakeSheet sheet;
        sheet.rowBreaks = c.rowBreaks;
        sheet.heights = c.heights;
        // With true, splitBands goes by row heights and row breaks.
        EXPECT_EQ(splitBands(c.first, c.last, 100, true, sheet), c.starts) << c.name;
    }
}

TEST(Pagination, PrintOrderDownThenOverAndOverThenDown) {
    FakeSheet sheet;  // 7 rows x 3 columns: two bands each way
    PaperFrame frame = smallFrame();
    std::vector<RangeRef> down = {block(1, 1, 5, 2), block(6, 1, 7, 2), block(1, 3, 5, 3),
                                  block(6, 3, 7, 3)};
    EXPECT_EQ(cellsOf(paginate(sheet, {block(1, 1, 7, 3)}, frame)), down);

    frame.order = PageOrder::OverThenDown;
    std::vector<RangeRef> over = {block(1, 1, 5, 2), block(1, 3, 5, 3), block(6, 1, 7, 2),
                                  block(6, 3, 7, 3)};
    std::vector<Page> pages = paginate(sheet, {block(1, 1, 7, 3)}, frame);
    EXPECT_EQ(cellsOf(pages), over);
    for (size_t i = 0; i < pages.size(); ++i) EXPECT_EQ(pages[i].number, int(i) + 1);
}

TEST(Pagination, AreasPrintInTurnAndBreaksCutThem) {
    FakeSheet sheet;
    sheet.rowBreaks = {9};
    // In the first area this cuts column 1 off; 2 and 3 then fill 100 points and 4 goes alone. The
    // second area begins at column 2, so there the break adds no page.
    sheet.colBreaks = {2};
    // "a2:d3, b7:b52"
    std::vector<Page> pages =
        paginate(sheet, {block(2, 1, 3, 4), block(7, 2, 12, 2)}, smallFrame());
    std::vector<RangeRef> expected = {block(2, 1, 3, 1), block(2, 2, 3, 3), block(2, 4, 3, 4),
                                      block(7, 2, 8, 2), block(9, 2, 12, 2)};
    EXPECT_EQ(cellsOf(pages), expected);
    EXPECT_EQ(pages[0].area, 0);
    EXPECT_EQ(pages[3].area, 1);
    // Page numbers run on from one area to the next.
    EXPECT_EQ(pages[4].number, 5);
}

TEST(Pagination, MarginsAndScaleSetTheRoom) {
    FakeSheet sheet;
    PaperFrame frame = smallFrame();
    // 100 points at 50 percent hold 200 points of cells, which is ten rows and four columns.
    frame.scalePercent = 50;  // twice the rows and columns fit
    EXPECT_EQ(cellsOf(paginate(sheet, {block(1, 1, 10, 4)}, frame)),
              std::vector{block(1, 1, 10, 4)});
    frame.scalePercent = 100;
    frame.marginLeft = 200;  // no room at all: one column a page, still every column printed
    EXPECT_EQ(paginate(sheet, {block(1, 1, 1, 3)}, frame).size(), 3u);
}

}  // namespace
}  // namespace engine::print
