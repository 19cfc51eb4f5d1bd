/*
 * Checks the step from a Sheet to its pages: which cells print, how the page setup turns into
 * room, and which scale is chosen. Each table case fills a sheet from A1, lets its setup function
 * change it and compares the ranges sheetPages returns, in print order. Margins and row heights
 * are set in twips, 20 to a point, so the expected ranges can be worked out from the paper less
 * its margins.
 */
#include "engine/print/sheet_pages.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/model/sheet.h"

namespace engine::print {
namespace {

// Cells A1 to (rows, cols) filled.
Sheet filled(int rows, int cols) {
    Sheet s;
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c) s.setNumber(r, c, r * 100 + c);
    return s;
}

std::vector<std::string> pageTexts(const SheetPages& pages) {
    std::vector<std::string> out;
    for (const Page& p : pages.pages) out.push_back(toString(p.cells));
    return out;
}

// Letter portrait with the default margins: 9 default columns and 50 default
// rows a page; landscape: 13 columns and 36 rows.
TEST(SheetPages, FromUsedRangeAreasBreaksAndSetup) {
    struct Case {
        const char* name;
        int rows, cols;
        std::function<void(Sheet&)> setup;
        std::vector<std::string> pages;
    };
    // Portrait leaves 612 - 108 = 504 points across and 792 - 144 = 648 down: nine columns of 51
    // points take 459, and 50 rows of 12.75 take 637.5. At half scale the 648 points hold 1296,
    // enough for 101 rows. A left margin of 2880 twips is 144 points and leaves 414, room for
    // eight columns.
    const Case cases[] = {
        {"empty sheet", 0, 0, [](Sheet&) {}, {}},
        {"one page", 10, 6, [](Sheet&) {}, {"A1:F10"}},
        {"ledger down three pages", 120, 6, [](Sheet&) {}, {"A1:F50", "A51:F100", "A101:F120"}},
        {"row break",
         120,
         6,
         [](Sheet& s) { s.rowBreaks().add(30, kMaxRows); },
         {"A1:F29", "A30:F79", "A80:F120"}},
        {"column break and rows",
         60,
         4,
         [](Sheet& s) { s.colBreaks().add(3, kMaxCols); },
         {"A1:B50", "A51:B60", "C1:D50", "C51:D60"}},
        {"across then down",
         60,
         4,
         [](Sheet& s) {
             s.colBreaks().add(3, kMaxCols);
             s.pageSetup().leftToRight = true;
         },
         {"A1:B50", "C1:D50", "A51:B60", "C51:D60"}},
        {"wide sheet", 5, 20, [](Sheet&) {}, {"A1:I5", "J1:R5", "S1:T5"}},
        {"hidden and wide columns",
         5,
         20,
         [](Sheet& s) {
             for (int c = 2; c <= 9; ++c) s.setColWidth(c, 0);
             s.setColWidth(12, 255 * 256);  // wider than the page: a page of its own
         },
         {"A1:K5", "L1:L5", "M1:T5"}},
        {"tall rows",
         30,
         2,
         [](Sheet& s) { s.setRowHeight(2, 8000); },  // 400 of 648 points
         {"A1:B20", "A21:B30"}},
        {"landscape",
         40,
         20,
         [](Sheet& s) { s.pageSetup().orientation = Orientation::Landscape; },
         {"A1:M36", "A37:M40", "N1:T36", "N37:T40"}},
        {"print areas",
         60,
         6,
         [](Sheet& s) { s.setPrintArea("a2:d3, b7:b52"); },
         {"A2:D3", "B7:B52"}},
        {"print area cut by a break",
         60,
         6,
         [](Sheet& s) {
             // These 46 rows would fit on one page; it is the break at row 40 that splits them.
             s.setPrintArea("b7:b52");
             s.rowBreaks().add(40, kMaxRows);
         },
         {"B7:B39", "B40:B52"}},
        {"half scale",
         120,
         6,
         [](Sheet& s) { s.pageSetup().scalePercent = 50; },
         {"A1:F101", "A102:F120"}},
        {"wider margins",
         10,
         9,
         [](Sheet& s) { s.pageSetup().marginLeft = 1440 * 2; },
         {"A1:H10", "I1:I10"}},
    };
    for (const Case& c : cases) {
        Sheet s = filled(c.rows, c.cols);
        c.setup(s);
        SheetPages pages = sheetPages(s);
        EXPECT_EQ(pageTexts(pages), c.pages) << c.name;
        for (size_t i = 0; i < pages.pages.size(); ++i)
            EXPECT_EQ(pages.pages[i].number, int(i) + 1);
    }
}

TEST(SheetPages, FitToPagesFindsTheLargestScale) {
    Sheet s = filled(10, 20);
    // At 49 percent the 504 points hold 1028 points of cells, enough for the 1020 needed; at 50
    // they hold 1008.
    s.pageSetup().fitPagesWide = 1;
    SheetPages pages = sheetPages(s);
    EXPECT_EQ(pageTexts(pages), std::vector<std::string>{"A1:T10"});
    // 20 columns of 51 points in 504: 49 % fits, 50 % does not.
    EXPECT_EQ(pages.scalePercent, 49);

    Sheet small = filled(3, 3);
    // Both directions are bound here, and nine cells would still fit at a scale well above 100.
    small.pageSetup().fitPagesWide = small.pageSetup().fitPagesTall = 1;
    EXPECT_EQ(sheetPages(small).scalePercent, 100);  // fitting never enlarges
}

TEST(SheetPages, PaperFrameInPoints) {
    PageSetup setup;
    setup.paper = Paper::A4;
    setup.orientation = Orientation::Landscape;
    setup.marginLeft = 1440;
    // Far above the limit, to show that the frame holds the scale to 400.
    setup.scalePercent = 1000;
    PaperFrame f = paperFrameOf(setup);
    // Upright A4 is 11906 by 16838 twips; landscape swaps the two.
    EXPECT_DOUBLE_EQ(f.paperWidth, 16838 / 20.0);
    EXPECT_DOUBLE_EQ(f.paperHeight, 11906 / 20.0);
    EXPECT_DOUBLE_EQ(f.marginLeft, 72);
    EXPECT_EQ(f.scalePercent, 400);
}

}  // namespace
}  // namespace engine::print
