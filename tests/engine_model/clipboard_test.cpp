/*
 * Runs copy, cut and paste between a Sheet and the platform clipboard, then tests the serialized
 * form of CellBlock by itself. Copied formulas shift with their destination, cut ones keep their
 * references, and plain text is entered as if typed. The clipboard is state shared between tests,
 * so the fixture clears it before each one; the CellBlock tests do not use it.
 */
#include "platform/services/clipboard.h"

#include <gtest/gtest.h>

#include "engine/model/cell_block.h"
#include "engine/model/selection.h"
#include "engine/model/sheet.h"
#include "engine/model/sheet_clipboard.h"

namespace engine {
namespace {

class SheetClipboard : public ::testing::Test {
  protected:
    // Clipboard content outlives a single test, and the check for ClipboardEmpty holds only if
    // nothing is left from an earlier one.
    void SetUp() override { platform::clipboard::clear(); }
};

TEST_F(SheetClipboard, CopyGivesTextForOtherProgramsAndPastesFormulasTranslated) {
    Sheet sheet;
    sheet.setNumber(1, 1, 3);
    sheet.setEntry(1, 2, "=A1*2");
    sheet.setEntry(2, 1, "a\tb");
    ASSERT_EQ(copyToClipboard(sheet, orderedRange(1, 1, 2, 2)), Ok);
    // The formula goes out as its result, 6. The field holding a tab is quoted so it is not read
    // as two, and the empty B2 still leaves its separator before the line end.
    EXPECT_EQ(platform::clipboard::text().value_or(""), "3\t6\r\n\"a\tb\"\t\r\n");

    sheet.setNumber(5, 3, 10);
    ASSERT_EQ(pasteFromClipboard(sheet, orderedRange(5, 3, 5, 3)), Ok);
    // The formula moves from B1 to D5, four rows down and two columns right, so A1 becomes C5. The
    // paste also replaces the 10 in C5 with 3, which is why the result is 6 and not 20.
    EXPECT_EQ(sheet.entry(5, 4), "=C5*2");
    EXPECT_EQ(sheet.value(5, 4).asNumber(), 6);
    EXPECT_EQ(sheet.entry(6, 3), "a\tb");
}

TEST_F(SheetClipboard, OneCellFillsTheSelection) {
    Sheet sheet;
    for (int r = 1; r <= 5; ++r) sheet.setNumber(r, 1, r);
    sheet.setEntry(1, 2, "=A1+100");
    ASSERT_EQ(copyToClipboard(sheet, orderedRange(1, 2, 1, 2)), Ok);
    // The target includes the source cell itself. Each row gets its own shift, so row 5 reads A5
    // and gives 105.
    ASSERT_EQ(pasteFromClipboard(sheet, orderedRange(1, 2, 5, 2)), Ok);
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(sheet.value(r, 2).asNumber(), r + 100);
    EXPECT_EQ(sheet.entry(5, 2), "=A5+100");
}

TEST_F(SheetClipboard, BlockTilesOnlyWhenTargetIsAMultiple) {
    Sheet sheet;
    sheet.setEntry(1, 1, "x");
    sheet.setEntry(2, 1, "y");
    ASSERT_EQ(copyToClipboard(sheet, orderedRange(1, 1, 2, 1)), Ok);
    // Four rows are twice the block's two, so x and y repeat.
    ASSERT_EQ(pasteFromClipboard(sheet, orderedRange(1, 3, 4, 3)), Ok);
    EXPECT_EQ(sheet.entry(3, 3), "x");
    EXPECT_EQ(sheet.entry(4, 3), "y");
    // Three rows are no multiple of two: the block goes in once and the third row stays empty.
    ASSERT_EQ(pasteFromClipboard(sheet, orderedRange(1, 5, 3, 5)), Ok);
    EXPECT_EQ(sheet.entry(2, 5), "y");
    EXPECT_TRUE(sheet.value(3, 5).isEmpty());
    // Row 16384 is the last one, so a block of two rows has no room there.
    EXPECT_EQ(pasteFromClipboard(sheet, orderedRange(16384, 1, 16384, 1)), PasteShape);
}

TEST_F(SheetClipboard, TextFromAnotherProgramIsTypedIn) {
    // Only text is set here, without a cell block, so each field is read like a typed entry:
    // $12.50 becomes the number 12.5, and doubled quotes inside a quoted field become one.
    platform::clipboard::setText("Date\tAmount\r\n1/15/1996\t$12.50\r\n=B2*2\t\"quoted\"\"x\"\r\n");
    Sheet sheet;
    ASSERT_EQ(pasteFromClipboard(sheet, orderedRange(1, 2, 1, 2)), Ok);
    EXPECT_EQ(sheet.entry(1, 2), "Date");
    EXPECT_DOUBLE_EQ(sheet.value(2, 3).asNumber(), 12.5);
    EXPECT_EQ(sheet.displayText(2, 2), "1/15/1996");
    EXPECT_EQ(sheet.entry(3, 2), "=B2*2");  // taken as typed, not moved
    EXPECT_EQ(sheet.entry(3, 3), "quoted\"x");
}

TEST_F(SheetClipboard, EmptyClipboardAndCut) {
    Sheet sheet;
    EXPECT_EQ(pasteFromClipboard(sheet, orderedRange(1, 1, 1, 1)), ClipboardEmpty);
    sheet.setEntry(1, 1, "move me");
    sheet.applyStyle(orderedRange(1, 1, 1, 1), [](Style& s) { s.font.bold = true; });
    ASSERT_EQ(cutToClipboard(sheet, orderedRange(1, 1, 1, 1)), Ok);
    EXPECT_TRUE(sheet.value(1, 1).isEmpty());
    ASSERT_EQ(pasteFromClipboard(sheet, orderedRange(3, 3, 4, 4)), Ok);
    EXPECT_EQ(sheet.entry(3, 3), "move me");
    EXPECT_TRUE(sheet.effectiveStyle(3, 3).font.bold);
    EXPECT_TRUE(sheet.value(4, 4).isEmpty());  // a cut block is not repeated
}

TEST_F(SheetClipboard, CutFormulasKeepTheirReferences) {
    Sheet sheet;
    sheet.setNumber(1, 1, 4);
    sheet.setEntry(1, 2, "=A1*2");
    ASSERT_EQ(cutToClipboard(sheet, orderedRange(1, 2, 1, 2)), Ok);
    ASSERT_EQ(pasteFromClipboard(sheet, orderedRange(6, 5, 6, 5)), Ok);
    // From B1 to E6 a copy would have become =D6*2; a cut leaves A1 alone, and 4*2 gives 8.
    EXPECT_EQ(sheet.entry(6, 5), "=A1*2");
    EXPECT_EQ(sheet.value(6, 5).asNumber(), 8);
}

TEST(CellBlock, PrivateFormatRoundTripsAndRefusesGarbage) {
    CellBlock block;
    block.rows = 2;
    block.cols = 2;
    block.origin = CellRef{4, 3};
    CellBlock::Item item;
    item.row = 1;
    item.col = 1;
    // Tab and backslash have to come through unchanged although the serialized form separates its
    // fields with tabs.
    item.entry = "=SUM(A1:A3)\ttab\\slash";
    item.display = "6";
    item.style.font.face = "Times New Roman";
    item.style.font.size = 10.5;
    item.style.font.strikeOut = true;
    item.style.borders.bottom = {BorderStyle::Double, rgb(0, 0, 255)};
    item.style.numberFormat = "$#,##0.00";
    item.style.locked = false;
    item.hasStyle = true;
    block.items.push_back(item);

    CellBlock back;
    ASSERT_TRUE(CellBlock::deserialize(block.serialize(), back));
    ASSERT_EQ(back.items.size(), 1u);
    EXPECT_EQ(back.items[0].entry, item.entry);
    EXPECT_EQ(back.items[0].style, item.style);
    EXPECT_EQ(back.origin, block.origin);
    EXPECT_FALSE(back.cut);

    std::string bytes = block.serialize();
    // Cuts at nothing, inside the header, halfway and one byte short: even the loss of the final
    // byte must be noticed.
    for (size_t cut : {size_t(0), size_t(5), bytes.size() / 2, bytes.size() - 1}) {
        EXPECT_FALSE(CellBlock::deserialize(bytes.substr(0, cut), back)) << cut;
    }
    // A block of zero rows and columns is refused. In the next line the last field, the cut flag,
    // is 2, where only 0 or 1 makes sense; the accepted case below sets it to 1.
    EXPECT_FALSE(CellBlock::deserialize("VELM-CELLS 1\n0\t0\t1\t1\t0\n", back));
    EXPECT_FALSE(CellBlock::deserialize("VELM-CELLS 1\n1\t1\t1\t1\t2\n", back));
    std::string nanSize = bytes;
    // Common number parsers accept "nan", and it compares false with both ends of a range, so a
    // font size needs more than a simple bounds test.
    nanSize.replace(nanSize.find("\t10.5\t"), 6, "\tnan\t");
    EXPECT_FALSE(CellBlock::deserialize(nanSize, back));
    EXPECT_TRUE(CellBlock::deserialize("VELM-CELLS 1\n1\t1\t1\t1\t1\n", back));
    EXPECT_TRUE(back.cut);
}

TEST(CellBlock, MutatedClipboardBytesNeverBreakAPaste) {
    Sheet source;
    source.setEntry(1, 1, "=SUM(B1:B3)");
    source.setEntry(2, 2, "$4.50");
    source.applyStyle(orderedRange(1, 1, 2, 2), [](Style& s) { s.font.bold = true; });
    const std::string bytes = source.copyBlock(orderedRange(1, 1, 2, 2)).serialize();
    // A fixed seed makes every run try the same 2000 mutations, so a failure can be repeated. The
    // unsigned arithmetic wraps by definition.
    uint32_t seed = 12345;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
    // Digits, separators and signs that occur in the format itself, so that some mutated blocks
    // still parse and reach the paste. The index below leaves out the terminating null.
    const char alphabet[] = "0123456789\t\n\\=-$.x";
    for (int round = 0; round < 2000; ++round) {
        std::string mutated = bytes;
        for (int k = 0; k < 3; ++k) {
            mutated[next() % mutated.size()] = alphabet[next() % (sizeof alphabet - 1)];
        }
        CellBlock block;
        // Refusal is a good outcome; only blocks that parse go on, and their paste must end in one
        // of the listed codes.
        if (!CellBlock::deserialize(mutated, block)) continue;
        Sheet target;
        ResultCode code = target.pasteBlock(block, pasteArea(block, orderedRange(3, 3, 3, 3)));
        EXPECT_TRUE(code == Ok || code == BadEntry || code == PasteShape || code == BadArgument)
            << code;
    }
}

}  // namespace
}  // namespace engine
