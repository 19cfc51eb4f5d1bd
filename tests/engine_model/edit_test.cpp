#include <gtest/gtest.h>

#include "engine/model/selection.h"
#include "engine/model/sheet.h"

namespace engine {
namespace {

// Entries in rows 4..10, an empty row 11 and a TOTAL row 12.
Sheet ledger() {
    Sheet sheet;
    for (int r = 4; r <= 10; ++r) {
        sheet.setEntry(r, 1, "1/" + std::to_string(r) + "/1996");
        sheet.setEntry(r, 2, "item " + std::to_string(r));
        sheet.setNumber(r, 4, r * 10);
    }
    sheet.setEntry(12, 2, "TOTAL");
    sheet.setEntry(12, 4, "=SUM(D1:D11)");
    return sheet;
}

TEST(SheetEdit, InsertRowsInsideTotalRangeGrowsTheSum) {
    Sheet sheet = ledger();
    ASSERT_EQ(sheet.value(12, 4).asNumber(), 490);
    // Insert two rows at row 6 over the used columns, as the program does.
    ASSERT_EQ(sheet.insertCells(orderedRange(6, 1, 7, sheet.lastCol()), Shift::Vertical), Ok);
    EXPECT_EQ(sheet.entry(14, 4), "=SUM(D1:D13)");
    EXPECT_EQ(sheet.entry(8, 2), "item 6");
    EXPECT_TRUE(sheet.value(6, 2).isEmpty());
    sheet.setNumber(6, 4, 5);
    EXPECT_EQ(sheet.value(14, 4).asNumber(), 495);

    // At the last row of the range it grows too.
    ASSERT_EQ(sheet.insertCells(orderedRange(13, 1, 13, 4), Shift::Vertical), Ok);
    EXPECT_EQ(sheet.entry(15, 4), "=SUM(D1:D14)");
}

TEST(SheetEdit, RowsInsertedBelowEverythingComputeWhatWaitsAndKeepTheLinks) {
    for (bool readBelow : {false, true}) {
        SCOPED_TRACE(readBelow ? "a formula reads the rows below" : "nothing reads them");
        Sheet sheet = ledger();
        sheet.settings().calc.autoRecalc = false;
        sheet.setEntry(12, 5, "=D12*2");
        if (readBelow) sheet.setEntry(12, 6, "=SUM(D20:D21)");
        sheet.setNumber(4, 4, 1040);  // manual: TOTAL and E12 wait
        ASSERT_EQ(sheet.value(12, 4).asNumber(), 490);
        ASSERT_EQ(sheet.insertCells(orderedRange(13, 1, 14, sheet.lastCol()), Shift::Vertical), Ok);
        EXPECT_EQ(sheet.value(12, 4).asNumber(), 1490);
        EXPECT_EQ(sheet.value(12, 5).asNumber(), 2980);
        if (readBelow) {
            EXPECT_EQ(sheet.entry(12, 6), "=SUM(D22:D23)");
        }
        sheet.settings().calc.autoRecalc = true;
        sheet.setNumber(5, 4, 0);  // the links still carry a change up
        EXPECT_EQ(sheet.value(12, 4).asNumber(), 1440);
        EXPECT_EQ(sheet.value(12, 5).asNumber(), 2880);
    }
}

TEST(SheetEdit, DeleteRowsShrinksAndRemovedReferencesBecomeRef) {
    Sheet sheet = ledger();
    sheet.setEntry(12, 5, "=D5*2");
    ASSERT_EQ(sheet.deleteCells(orderedRange(4, 1, 5, sheet.lastCol()), Shift::Vertical), Ok);
    EXPECT_EQ(sheet.entry(10, 4), "=SUM(D1:D9)");
    EXPECT_EQ(sheet.value(10, 4).asNumber(), 490 - 40 - 50);
    EXPECT_EQ(sheet.entry(10, 5), "=#REF!*2");
    EXPECT_EQ(sheet.displayText(10, 5), "#REF!");
    // Adjusted entries read back as entries that can be typed again (files keep them so).
    Sheet retyped;
    EXPECT_EQ(retyped.setEntry(1, 1, sheet.entry(10, 5)), Ok);
    EXPECT_EQ(sheet.entry(4, 2), "item 6");
}

TEST(SheetEdit, InsertAndDeleteColumnsMoveWidthsAndHeadings) {
    Sheet sheet;
    sheet.setColWidth(2, 6370);
    sheet.setColText(2, "B: Description");
    sheet.setNumber(1, 3, 7);
    sheet.setEntry(1, 4, "=C1+1");
    ASSERT_EQ(sheet.insertCells(orderedRange(1, 2, sheet.lastRow(), 2), Shift::Horizontal), Ok);
    EXPECT_EQ(sheet.colWidth(3), 6370);
    EXPECT_EQ(sheet.colText(3), "B: Description");
    EXPECT_EQ(sheet.entry(1, 5), "=D1+1");
    EXPECT_EQ(sheet.value(1, 5).asNumber(), 8);

    ASSERT_EQ(sheet.deleteCells(orderedRange(1, 2, 1, 2), Shift::Horizontal), Ok);
    EXPECT_EQ(sheet.colWidth(2), 6370);
    EXPECT_EQ(sheet.entry(1, 4), "=C1+1");
}

TEST(SheetEdit, PartialInsertMovesOnlyTheBlock) {
    Sheet sheet;
    sheet.setNumber(1, 1, 1);
    sheet.setNumber(1, 2, 2);
    sheet.setEntry(1, 3, "=B1");
    ASSERT_EQ(sheet.insertCells(orderedRange(1, 2, 1, 2), Shift::Vertical), Ok);
    EXPECT_EQ(sheet.value(1, 1).asNumber(), 1);
    EXPECT_TRUE(sheet.value(1, 2).isEmpty());
    EXPECT_EQ(sheet.value(2, 2).asNumber(), 2);
    EXPECT_EQ(sheet.entry(1, 3), "=B2");
}

TEST(SheetEdit, InsertThatWouldPushContentOffTheSheetIsRefused) {
    Sheet sheet;
    sheet.setEntry(kMaxRows, 2, "last row");
    sheet.setEntry(kMaxRows - 1, 1, "=B16384");
    EXPECT_EQ(sheet.insertCells(orderedRange(5, 1, 5, 2), Shift::Vertical), NotAllowed);
    EXPECT_EQ(sheet.entry(kMaxRows, 2), "last row");
    sheet.setEntry(1, kMaxCols, "last col");
    EXPECT_EQ(sheet.insertCells(orderedRange(1, 3, 1, 3), Shift::Horizontal), NotAllowed);
    // Styles alone may fall off.
    Sheet styled;
    styled.applyStyle(orderedRange(kMaxRows, 1, kMaxRows, 1), [](Style& s) { s.font.bold = true; });
    EXPECT_EQ(styled.insertCells(orderedRange(1, 1, 1, 1), Shift::Vertical), Ok);
}

TEST(SheetEdit, RowsOverTheUsedColumnsMoveStyledCellsBeyondThem) {
    Sheet sheet;
    sheet.setNumber(3, 1, 1);
    sheet.setEntry(5, 2, "=SUM(A1:A4)");
    sheet.applyStyle(orderedRange(3, 7, 3, 7), [](Style& s) { s.font.bold = true; });
    ASSERT_EQ(sheet.insertCells(orderedRange(2, 1, 2, sheet.lastCol()), Shift::Vertical), Ok);
    EXPECT_TRUE(sheet.effectiveStyle(4, 7).font.bold);
    EXPECT_FALSE(sheet.effectiveStyle(3, 7).font.bold);
    EXPECT_EQ(sheet.entry(6, 2), "=SUM(A1:A5)");
}

TEST(SheetEdit, PageBreaksAndRowHeightsFollowRows) {
    Sheet sheet;
    sheet.setNumber(1, 1, 1);
    ASSERT_TRUE(sheet.rowBreaks().add(10, kMaxRows));
    sheet.setRowHeight(10, 375);
    sheet.insertCells(orderedRange(5, 1, 6, 1), Shift::Vertical);
    EXPECT_EQ(sheet.rowBreaks().next(1), 12);
    EXPECT_EQ(sheet.rowHeight(12), 375);
    EXPECT_EQ(sheet.rowHeight(10), kDefaultRowHeight);
    sheet.deleteCells(orderedRange(11, 1, 12, 1), Shift::Vertical);
    EXPECT_EQ(sheet.rowBreaks().next(1), 0);
}

TEST(SheetEdit, ClearTypes) {
    struct Case {
        ClearType type;
        bool contentLeft;
        bool boldLeft;
    };
    for (Case c : {Case{ClearType::Contents, false, true}, Case{ClearType::Formats, true, false},
                   Case{ClearType::All, false, false}}) {
        Sheet sheet;
        sheet.setEntry(2, 2, "x");
        sheet.applyStyle(orderedRange(2, 2, 2, 2), [](Style& s) { s.font.bold = true; });
        sheet.clear(orderedRange(1, 1, 3, 3), c.type);
        EXPECT_EQ(!sheet.value(2, 2).isEmpty(), c.contentLeft);
        EXPECT_EQ(sheet.effectiveStyle(2, 2).font.bold, c.boldLeft);
    }
}

TEST(PageBreaks, AddRemoveNext) {
    PageBreaks breaks;
    EXPECT_FALSE(breaks.add(1, 100));
    EXPECT_FALSE(breaks.add(101, 100));
    EXPECT_TRUE(breaks.add(7, 100));
    EXPECT_TRUE(breaks.add(3, 100));
    EXPECT_TRUE(breaks.add(7, 100));
    EXPECT_EQ(breaks.all().size(), 2u);
    EXPECT_EQ(breaks.next(1), 3);
    EXPECT_EQ(breaks.next(3), 7);
    EXPECT_EQ(breaks.next(7), 0);
    EXPECT_TRUE(breaks.remove(3));
    EXPECT_FALSE(breaks.remove(3));
}

TEST(Selection, OrdersCornersAndKeepsActiveInside) {
    Selection sel;
    EXPECT_EQ(sel.active().row, 1);
    ASSERT_TRUE(sel.select(10, 3, 4, 3));
    EXPECT_EQ(sel.first().first.row, 4);
    EXPECT_EQ(sel.first().last.row, 10);
    EXPECT_EQ(sel.active().row, 4);
    EXPECT_FALSE(sel.select(0, 1, 1, 1));
    EXPECT_FALSE(sel.setActive(1, 257));
}

}  // namespace
}  // namespace engine
