#include <gtest/gtest.h>

#include "engine/format/builtin_formats.h"
#include "engine/model/sheet.h"

namespace engine {
namespace {

struct EntryCase {
    const char* typed;
    const char* entryBack;
    Value::Type type;
    const char* display;
};

TEST(SheetEntry, TypedEntriesReadBackAsTypedAndDisplayByFormat) {
    const EntryCase cases[] = {
        {"1234.5", "1234.5", Value::Type::Number, "1234.5"},
        {"$1,200.50", "$1,200.50", Value::Type::Number, "$1,200.50 "},
        {"15%", "15%", Value::Type::Number, "15%"},
        {"1/15/1996", "1/15/1996", Value::Type::Number, "1/15/1996"},
        {"TRUE", "TRUE", Value::Type::Boolean, "TRUE"},
        {"'123", "'123", Value::Type::Text, "123"},
        {"Office supplies", "Office supplies", Value::Type::Text, "Office supplies"},
        {"=1+2*3", "=1+2*3", Value::Type::Number, "7"},
        {"=sum(1, 2)", "=SUM(1,2)", Value::Type::Number, "3"},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.typed);
        Sheet sheet;
        ASSERT_EQ(sheet.setEntry(2, 3, c.typed), Ok);
        EXPECT_EQ(sheet.entry(2, 3), c.entryBack);
        EXPECT_EQ(sheet.value(2, 3).type(), c.type);
        EXPECT_EQ(sheet.displayText(2, 3), c.display);
    }
}

TEST(SheetEntry, ImpliedFormatOnlyWhenCellHasNone) {
    Sheet sheet;
    ASSERT_EQ(sheet.setEntry(1, 1, "50%"), Ok);
    EXPECT_EQ(sheet.effectiveStyle(1, 1).numberFormat, "0%");
    // A later plain number keeps the format the cell now has.
    ASSERT_EQ(sheet.setEntry(1, 1, "0.25"), Ok);
    EXPECT_EQ(sheet.displayText(1, 1), "25%");

    sheet.applyStyle(RangeRef::cell({2, 1}), [](Style& s) { s.numberFormat = "0.00"; });
    ASSERT_EQ(sheet.setEntry(2, 1, "$5"), Ok);
    EXPECT_EQ(sheet.effectiveStyle(2, 1).numberFormat, "0.00");
    EXPECT_EQ(sheet.displayText(2, 1), "5.00");
}

TEST(SheetEntry, BadFormulaLeavesCellUnchanged) {
    Sheet sheet;
    ASSERT_EQ(sheet.setEntry(1, 1, "=D1*2"), Ok);
    EXPECT_EQ(sheet.setEntry(1, 1, "=(D5*abc/100"), BadEntry);
    EXPECT_EQ(sheet.entry(1, 1), "=D1*2");
    EXPECT_EQ(sheet.setEntry(0, 1, "1"), BadArgument);
    EXPECT_EQ(sheet.setEntry(1, 257, "1"), BadArgument);
    EXPECT_EQ(sheet.setEntry(16385, 1, "1"), BadArgument);
    EXPECT_EQ(sheet.setEntry(16384, 256, "edge"), Ok);
}

TEST(SheetEntry, EmptyEntryClearsContentButKeepsStyle) {
    Sheet sheet;
    sheet.applyStyle(RangeRef::cell({3, 4}), [](Style& s) { s.font.bold = true; });
    ASSERT_EQ(sheet.setEntry(3, 4, "x"), Ok);
    ASSERT_EQ(sheet.setEntry(3, 4, ""), Ok);
    EXPECT_TRUE(sheet.value(3, 4).isEmpty());
    EXPECT_TRUE(sheet.effectiveStyle(3, 4).font.bold);
    EXPECT_EQ(sheet.lastRow(), 0);
}

TEST(SheetEntry, SetNumberReadsBackAsNumberEntry) {
    Sheet sheet;
    ASSERT_EQ(sheet.setNumber(4, 4, 200.25), Ok);
    EXPECT_EQ(sheet.entry(4, 4), "200.25");
    EXPECT_DOUBLE_EQ(sheet.value(4, 4).asNumber(), 200.25);
    EXPECT_EQ(sheet.setNumber(4, 4, std::numeric_limits<double>::infinity()), BadArgument);
}

TEST(SheetEntry, ExtentCountsContentOnly) {
    Sheet sheet;
    EXPECT_EQ(sheet.lastRow(), 0);
    EXPECT_EQ(sheet.lastCol(), 0);
    sheet.setEntry(12, 2, "a");
    sheet.setEntry(3, 6, "b");
    sheet.applyStyle(RangeRef::cell({40, 9}), [](Style& s) { s.font.italic = true; });
    EXPECT_EQ(sheet.lastRow(), 12);
    EXPECT_EQ(sheet.lastCol(), 6);
}

// Entries made while recalculation is held (a file being read) keep the
// readings of texts met before: each cell still ends as if typed alone,
// its own format deciding what a date or a currency implies.
TEST(SheetEntry, EntriesMadeWhileHeldAreAsTypedAlone) {
    const char* const entries[] = {"1/15/1996", "Flour", "$5", "TRUE", "#N/A", "'12",
                                   "129.95",    "1/15",  "",   " 7 ",  "=A1+1"};
    Sheet typed, held;
    held.holdRecalc();
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < int(std::size(entries)); ++i) {
            const int row = round * 20 + i + 1;
            for (Sheet* sheet : {&typed, &held}) {
                if (round == 1) {  // the second round under a format of its own
                    Style style;
                    style.numberFormat = kFormatFixed2;
                    sheet->setCellStyle(row, 2, sheet->styles().intern(style));
                }
                sheet->setEntry(row, 2, entries[i]);
            }
        }
    held.releaseRecalc();
    for (int row = 1; row <= 40; ++row) {
        EXPECT_EQ(held.entry(row, 2), typed.entry(row, 2)) << row;
        EXPECT_EQ(held.displayText(row, 2), typed.displayText(row, 2)) << row;
        EXPECT_EQ(held.effectiveStyle(row, 2).numberFormat,
                  typed.effectiveStyle(row, 2).numberFormat)
            << row;
    }
}

}  // namespace
}  // namespace engine
