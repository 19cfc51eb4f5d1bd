#include <gtest/gtest.h>

#include "engine/model/selection.h"
#include "engine/model/sheet.h"

namespace engine {
namespace {

TEST(SheetStyle, LevelsCellRowColumnSheet) {
    Sheet sheet;
    sheet.applyStyle(orderedRange(1, 1, kMaxRows, kMaxCols),
                     [](Style& s) { s.background = rgb(0, 255, 255); });
    sheet.applyStyle(orderedRange(1, 3, kMaxRows, 3), [](Style& s) { s.font.italic = true; });
    sheet.applyStyle(orderedRange(4, 1, 4, kMaxCols), [](Style& s) { s.font.size = 14; });
    sheet.applyStyle(orderedRange(4, 2, 4, 2), [](Style& s) { s.font.bold = true; });

    EXPECT_EQ(sheet.effectiveStyle(100, 100).background, rgb(0, 255, 255));
    EXPECT_TRUE(sheet.effectiveStyle(9000, 3).font.italic);
    EXPECT_EQ(sheet.effectiveStyle(4, 200).font.size, 14);
    const Style& b4 = sheet.effectiveStyle(4, 2);
    EXPECT_TRUE(b4.font.bold);
    EXPECT_EQ(b4.font.size, 14);
    EXPECT_EQ(b4.background, rgb(0, 255, 255));
    EXPECT_FALSE(sheet.effectiveStyle(5, 2).font.bold);
    // A column change made later reaches cells of a styled row too.
    sheet.applyStyle(orderedRange(1, 5, kMaxRows, 5), [](Style& s) { s.font.underline = true; });
    EXPECT_TRUE(sheet.effectiveStyle(4, 5).font.underline);
    EXPECT_EQ(sheet.effectiveStyle(4, 5).font.size, 14);
    EXPECT_EQ(sheet.cellCount(), 3u);  // B4, C4 and E4 only
}

TEST(SheetStyle, RowChangeKeepsColumnStyleOfItsCells) {
    Sheet sheet;
    sheet.applyStyle(orderedRange(1, 3, kMaxRows, 3), [](Style& s) { s.font.italic = true; });
    sheet.applyStyle(orderedRange(4, 1, 4, kMaxCols), [](Style& s) { s.font.bold = true; });
    EXPECT_TRUE(sheet.effectiveStyle(4, 3).font.italic);
    EXPECT_TRUE(sheet.effectiveStyle(4, 3).font.bold);
    EXPECT_FALSE(sheet.effectiveStyle(4, 4).font.italic);
    EXPECT_TRUE(sheet.effectiveStyle(4, 4).font.bold);
}

TEST(SheetStyle, OutlineBorderAroundRange) {
    Sheet sheet;
    BorderLine line{BorderStyle::Medium, kBlack};
    sheet.setBorder(orderedRange(10, 1, 13, 6), line, BorderLine{}, BorderLine{}, false);
    EXPECT_EQ(sheet.effectiveStyle(10, 1).borders.top, line);
    EXPECT_EQ(sheet.effectiveStyle(10, 1).borders.left, line);
    EXPECT_EQ(sheet.effectiveStyle(10, 1).borders.bottom.style, BorderStyle::None);
    EXPECT_EQ(sheet.effectiveStyle(13, 6).borders.right, line);
    EXPECT_EQ(sheet.effectiveStyle(13, 6).borders.bottom, line);
    EXPECT_EQ(sheet.effectiveStyle(11, 3).borders, Borders{});
}

TEST(SheetStyle, InterningSharesStyles) {
    Sheet sheet;
    sheet.applyStyle(orderedRange(1, 4, 500, 6), [](Style& s) { s.numberFormat = "$#,##0.00"; });
    EXPECT_EQ(sheet.styles().size(), 2u);
    EXPECT_EQ(sheet.cellStyle(1, 4), sheet.cellStyle(500, 6));
}

TEST(SheetProtection, LockedOnlyWhileEnabled) {
    Sheet sheet;
    sheet.applyStyle(orderedRange(2, 2, 2, 2), [](Style& s) { s.locked = false; });
    EXPECT_FALSE(sheet.isLocked(1, 1));
    sheet.settings().protectionEnabled = true;
    EXPECT_TRUE(sheet.isLocked(1, 1));
    EXPECT_FALSE(sheet.isLocked(2, 2));
    EXPECT_FALSE(sheet.anyLocked(orderedRange(2, 2, 2, 2)));
    EXPECT_TRUE(sheet.anyLocked(orderedRange(2, 2, 3, 2)));
}

TEST(SheetStyle, PrintAreasFromText) {
    Sheet sheet;
    sheet.setPrintArea("a2:d3, b7:b52;  junk ,C1");
    auto areas = sheet.printAreas();
    ASSERT_EQ(areas.size(), 3u);
    EXPECT_EQ(areas[0].last.col, 4);
    EXPECT_EQ(areas[1].last.row, 52);
    EXPECT_TRUE(areas[2].isSingleCell());
}

TEST(SheetRowHeight, AutomaticRowFitsItsLargestFont) {
    Sheet sheet;
    sheet.setEntry(1, 1, "Title");
    sheet.applyStyle(orderedRange(1, 1, 1, 1), [](Style& s) { s.font.size = 14; });
    sheet.applyStyle(orderedRange(2, 2, 2, 2), [](Style& s) { s.font.size = 8; });
    sheet.applyStyle(orderedRange(3, 1, 3, kMaxCols), [](Style& s) { s.font.size = 20; });

    EXPECT_EQ(sheet.rowHeight(1), 360);                // 14 points, in whole pixels
    EXPECT_EQ(sheet.rowHeight(2), kDefaultRowHeight);  // never below the default
    EXPECT_EQ(sheet.rowHeight(3), 510);                // the row's own style
    EXPECT_EQ(sheet.rowHeight(4), kDefaultRowHeight);
    EXPECT_TRUE(sheet.rowHeights().empty());  // automatic heights are not the rows' own

    // A height of its own wins, even a smaller one; the default height makes it automatic again.
    sheet.setRowHeight(1, 300);
    EXPECT_EQ(sheet.rowHeight(1), 300);
    ASSERT_EQ(sheet.rowHeights().size(), 1u);
    sheet.setRowHeight(1, kDefaultRowHeight);
    EXPECT_EQ(sheet.rowHeight(1), 360);
    EXPECT_TRUE(sheet.rowHeights().empty());
}

TEST(SheetRowHeight, ColumnAndSheetFontsCountForTheRowsCells) {
    Sheet sheet;
    sheet.applyStyle(orderedRange(1, 3, kMaxRows, 3), [](Style& s) { s.font.size = 12; });
    sheet.setEntry(5, 3, "x");
    EXPECT_EQ(sheet.rowHeight(5), 315);
    EXPECT_EQ(sheet.rowHeight(6), kDefaultRowHeight);  // no cell of the column in it
    sheet.applyStyle(orderedRange(1, 1, kMaxRows, kMaxCols), [](Style& s) { s.font.size = 16; });
    EXPECT_EQ(sheet.rowHeight(9000), 420);
}

}  // namespace
}  // namespace engine
