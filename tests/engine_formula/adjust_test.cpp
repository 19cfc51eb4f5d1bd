/*
 * Checks how a parsed formula's references are rewritten when rows or columns are inserted or
 * removed, when a block of cells moves, and when the formula is copied elsewhere. Most cases go
 * through adjusted(), which parses, prints, edits in place and prints again, so the comparison is
 * on text. Edits to the sheet move absolute references as well, while translating for a copy
 * leaves the $ parts alone and returns a new formula. A reference that loses its cells or leaves
 * the sheet becomes #REF! in its own place, and the rest of the formula stays.
 */
#include <gtest/gtest.h>

#include "engine/formula/formula.h"

namespace engine {
namespace {

// Printed before the edit too: a formula keeps its printed text only until
// it changes.
std::string adjusted(const char* text, const std::function<void(Formula&)>& edit) {
    // The text must parse: the check below records a failure but goes on, and f is then
    // dereferenced. ASSERT_TRUE cannot be used in a function that returns a value.
    auto f = Formula::parse(text);
    EXPECT_TRUE(f) << text;
    EXPECT_FALSE(f->print().empty());
    edit(*f);
    return f->print();
}

// Rows count from 1, and a row at or below the insertion point moves down by count. Both ends of a
// range follow this separately, so D1:D11 grows when the row goes in at 11 and stays when it goes
// in at 12. A range end already on row 16384 is held there, but a range whose start is pushed off
// is lost. The count of 2147483647 would overflow an int if simply added to the row. References
// inside quoted text are not touched.
TEST(AdjustTest, InsertingRows) {
    struct Case {
        const char* text;
        int at, count;
        const char* expected;
    } cases[] = {
        {"SUM(D1:D11)", 11, 1, "SUM(D1:D12)"},  // at the last row: grows
        {"SUM(D1:D11)", 12, 1, "SUM(D1:D11)"},  // just below: stays
        {"SUM(D1:D11)", 5, 3, "SUM(D1:D14)"},   // inside
        {"SUM(D1:D11)", 1, 1, "SUM(D2:D12)"},   // above: moves
        {"SUM(D5:D11)", 5, 1, "SUM(D6:D12)"},   // at the first row: moves
        {"A4+$A$4+A$3", 4, 2, "A6+$A$6+A$3"},   // absolute references move too
        {"A16384", 100, 1, "#REF!"},            // pushed off the sheet
        {"SUM(A1:A16384)", 100, 1, "SUM(A1:A16384)"},
        {"SUM(A16384:B16384)", 2, 1, "SUM(#REF!)"},
        {"A5+SUM(A1:A9)", 1, 2147483647, "#REF!+SUM(#REF!)"},
        // the newer functions take their references the same way
        {"SUMIFS(E1:E10,D1:D10,\">2\",C1:C10,\"a*\")", 3, 1,
         "SUMIFS(E1:E11,D1:D11,\">2\",C1:C11,\"a*\")"},
        {"SUM(OFFSET(A5,1,0,2))+INDIRECT(\"A5\")", 5, 1, "SUM(OFFSET(A6,1,0,2))+INDIRECT(\"A5\")"},
        {"NETWORKDAYS(C4,C9,F1:F3)+LOOKUP(4,H1:H4,I1:I4)", 2, 2,
         "NETWORKDAYS(C6,C11,F1:F5)+LOOKUP(4,H1:H6,I1:I6)"},
        {"SUMPRODUCT({1,2;3,4},A4:B5)", 4, 1, "SUMPRODUCT({1,2;3,4},A5:B6)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(adjusted(c.text, [&](Formula& f) { f.insertRows(c.at, c.count); }), c.expected)
            << c.text << " insert " << c.count << " at " << c.at;
    }
}

// Rows at to at + count - 1 disappear and those below move up. A range keeps whatever survives:
// removing rows 1 to 5 from D3:D11 leaves rows 6 to 11, which become D1:D6. It turns into #REF!
// only when no row is left, while a single reference does so as soon as its own row goes.
TEST(AdjustTest, RemovingRows) {
    struct Case {
        const char* text;
        int at, count;
        const char* expected;
    } cases[] = {
        {"A5", 5, 1, "#REF!"},
        {"A6+1", 5, 1, "A5+1"},
        {"A4", 5, 1, "A4"},
        {"SUM(D1:D11)", 11, 1, "SUM(D1:D10)"},  // last row removed: shrinks
        {"SUM(D1:D11)", 1, 2, "SUM(D1:D9)"},    // first rows removed
        {"SUM(D3:D11)", 1, 5, "SUM(D1:D6)"},    // overlapping the start
        {"SUM(D3:D5)", 2, 10, "SUM(#REF!)"},    // wholly removed
        {"XNPV(0.09,B1:B5,C1:C5)+IRR(B2:B9)", 2, 1, "XNPV(0.09,B1:B4,C1:C4)+IRR(B2:B8)"},
        {"STDEV(A4:A8)*RANK(A6,A4:A8)+{1;2}", 6, 1, "STDEV(A4:A7)*RANK(#REF!,A4:A7)+{1;2}"},
        {"SUM(D3:D5)", 4, 1, "SUM(D3:D4)"},
        {"$A$10*2", 1, 3, "$A$7*2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(adjusted(c.text, [&](Formula& f) { f.removeRows(c.at, c.count); }), c.expected)
            << c.text << " remove " << c.count << " at " << c.at;
    }
}

TEST(AdjustTest, ColumnsAndBands) {
    // Column D is at or past column 3, so the range's right end moves two columns to F while B
    // stays.
    EXPECT_EQ(adjusted("SUM(B1:D1)+E1", [](Formula& f) { f.insertCols(3, 2); }), "SUM(B1:F1)+G1");
    // Column D slides into the place of C, and the one column left still prints as a range, C1:C1.
    EXPECT_EQ(adjusted("C1+SUM(C1:D1)", [](Formula& f) { f.removeCols(3, 1); }),
              "#REF!+SUM(C1:C1)");
    EXPECT_EQ(adjusted("IV1", [](Formula& f) { f.insertCols(1, 1); }), "#REF!");
    // Only cells of columns A..F move down: G5 and a range reaching past F stay.
    EXPECT_EQ(adjusted("A5+G5+SUM(A1:Z9)", [](Formula& f) { f.insertRows(2, 1, 1, 6); }),
              "A6+G5+SUM(A1:Z9)");
    // The band limits removal to columns 1 to 6, so A5 is lost while G5, in column 7, keeps its
    // row.
    EXPECT_EQ(adjusted("A5+G5", [](Formula& f) { f.removeRows(5, 1, 1, 6); }), "#REF!+G5");
}

// The edits return true only if some reference changed. The calls run on the same formula in turn:
// A1 has become A2 by the time row 5 is removed, and still lies above it.
TEST(AdjustTest, ReportsWhetherAnythingChanged) {
    auto f = Formula::parse("A1+1");
    EXPECT_FALSE(f->insertRows(2, 1));
    EXPECT_TRUE(f->insertRows(1, 1));
    EXPECT_FALSE(f->removeRows(5, 1));
    EXPECT_FALSE(Formula::parse("1+2")->removeCols(1, 1));
}

// Only parts without a $ shift: moved by 2 rows and 3 columns, A1 becomes D3, A$1 becomes D$1 and
// $A1 becomes $A3. Range corners are put in order and each $ stays with its own row or column, so
// A6:A$5 moved down 3 gives A$5:A9. A shift of 2147483647 has to end in #REF!, not wrap round to a
// valid row.
TEST(AdjustTest, TranslatingForCopyAndPaste) {
    struct Case {
        const char* text;
        int dRow, dCol;
        const char* expected;
    } cases[] = {
        {"(D12*80/100)", 1, 0, "(D13*80/100)"},
        {"A1+$A$1+A$1+$A1", 2, 3, "D3+$A$1+D$1+$A3"},
        {"SUM(A1:A3)", 0, 1, "SUM(B1:B3)"},
        {"A1", -1, 0, "#REF!"},
        {"IV1+1", 0, 1, "#REF!+1"},
        {"A1+$A$1", 2147483647, 0, "#REF!+$A$1"},
        {"SUM($A$1:A3)", 5, 0, "SUM($A$1:A8)"},
        {"SUM(A$5:A6)", 3, 0, "SUM(A$5:A9)"},
        {"SUM(A6:A$5)", 3, 0, "SUM(A$5:A9)"},
    };
    for (const Case& c : cases) {
        auto f = Formula::parse(c.text);
        ASSERT_TRUE(f);
        const std::string before = f->print();
        EXPECT_EQ(f->translated(c.dRow, c.dCol).print(), c.expected) << c.text;
        EXPECT_EQ(f->print(), before);
        EXPECT_EQ(f->print(), Formula::parse(c.text)->print());  // original untouched
    }
}

// The last two arguments are offsets, 10 rows down and 2 columns right, so A1 becomes C11. A range
// follows only if it lies wholly inside the block; A1:C1 reaches past column B and stays.
TEST(AdjustTest, MovingABlockCarriesReferencesInsideIt) {
    RangeRef block = *parseRangeRef("A1:B5");
    EXPECT_EQ(
        adjusted("A1+B5+C1+SUM(A1:B2)+SUM(A1:C1)", [&](Formula& f) { f.moveBlock(block, 10, 2); }),
        "C11+D15+C1+SUM(C11:D12)+SUM(A1:C1)");
}

}  // namespace
}  // namespace engine
