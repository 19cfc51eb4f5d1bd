#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/model/sheet.h"

namespace engine {
namespace {

struct Record {
    int row, col;
    int style;  // index into the styles below; -1 for none of its own
    const char* entry;
    std::optional<double> number;
};

// Entries of every kind, numbers that agree with their entries and numbers
// that do not, formulas, styles that imply formats and styles that do not,
// cells met twice and cells out of order.
const std::vector<Record> kRecords = {
    {1, 1, -1, "Date", {}},
    {1, 2, 0, "Description", {}},
    {1, 4, 1, "", {}},
    {2, 1, 2, "1/15/1996", 35079},
    {2, 2, -1, "Chair, office", {}},
    {2, 3, -1, "a=5yr", {}},
    {2, 4, 1, "129.95", 129.95},
    {2, 5, 1, "=(D2*100/100)", {}},
    {3, 1, 2, "1/16/1996", 35080},
    {3, 2, -1, "Chair, office", {}},
    {3, 4, 1, "$45.00", 45},
    {3, 5, 1, "=(D3*100/100)", {}},
    {4, 1, -1, "1/15", 35079},       // the saved number wins over this year's
    {4, 2, 0, "$1,234.50", 1234.5},  // a General style: the entry implies a format
    {4, 3, -1, "0.3", 0.1 + 0.2},    // a number set by the program
    {4, 4, -1, "-0", -0.0},
    {4, 7, -1, "-0.0", 0.0},
    {4, 8, 1, "007", 7},
    {4, 9, 1, "12.50", 12.5},
    {4, 10, -1, "-421.67", -421.67},
    {4, 11, -1, "1e5", 100000},
    {4, 12, -1, "421.67", 421.68},  // a number that is not its entry's
    {4, 13, -1, "1234567890123456789", 1234567890123456789.0},
    {4, 5, -1, "=D4*2", 7},  // a formula saved with a number
    {4, 6, 1, "", 12},       // a number without an entry
    {5, 1, -1, "'00123", {}},
    {5, 2, -1, "TRUE", {}},
    {5, 3, -1, "#n/a", {}},
    {5, 4, -1, "text", 5},    // a text saved with a number
    {5, 5, -1, "=E5+1", {}},  // a cycle
    {5, 6, 3, "  ", {}},
    {6, 3, -1, "later", {}},
    {6, 2, 1, "earlier in its row", {}},  // out of order
    {6, 3, 0, "again", {}},               // a cell met twice
    {6, 4, -1, "=SUM(D1:D5)", {}},
    {6, 5, 3, "bad(", {}},
    {7, 1, -1, "Chair, office", {}},
    {7, 2, -1, "$12.00", 12},  // no style of its own: the entry implies one
    {7, 3, -1, "15%", {}},
};

std::vector<StyleId> stylesOf(Sheet& s) {
    Style general, money, date, bold;
    money.numberFormat = "$#,##0.00_);($#,##0.00)";
    date.numberFormat = "m/d/yyyy";
    bold.font.bold = true;
    return {s.styles().intern(general), s.styles().intern(money), s.styles().intern(date),
            s.styles().intern(bold)};
}

// The calls a reader made before loadCell.
ResultCode byCalls(Sheet& s, const Record& r, StyleId style) {
    if (style != kInheritStyle) s.setCellStyle(r.row, r.col, style);
    if (*r.entry) {
        ResultCode code = s.setEntry(r.row, r.col, r.entry);
        if (code != Ok && code != CircularReference) return code;
    }
    if (r.number) {
        Value now = s.value(r.row, r.col);
        if (!now.isNumber() || now.asNumber() != *r.number) s.setNumber(r.row, r.col, *r.number);
    }
    const Cell* stored = s.cell(r.row, r.col);
    if (stored ? stored->style() != style : style != kInheritStyle)
        s.setCellStyle(r.row, r.col, style);
    return Ok;
}

using Facts = std::tuple<int, int, int, std::string, std::string, Value, StyleId, bool>;

std::vector<Facts> factsOf(const Sheet& s) {
    std::vector<Facts> out;
    s.forEachCell([&](int r, int c, const Cell& cell) {
        out.emplace_back(r, c, int(cell.kind()), cell.entry(), s.displayText(r, c), cell.value(),
                         cell.style(), cell.circular());
    });
    return out;
}

TEST(LoadCell, LeavesEachCellAsTheCallsBeforeIt) {
    Sheet loaded, called;
    const std::vector<StyleId> loadedStyles = stylesOf(loaded), calledStyles = stylesOf(called);
    loaded.holdRecalc();
    called.holdRecalc();
    for (const Record& r : kRecords) {
        SCOPED_TRACE(std::string(r.entry));
        const double* number = r.number ? &*r.number : nullptr;
        ResultCode a = loaded.loadCell(r.row, r.col,
                                       r.style < 0 ? kInheritStyle : loadedStyles[size_t(r.style)],
                                       r.entry, number);
        ResultCode b =
            byCalls(called, r, r.style < 0 ? kInheritStyle : calledStyles[size_t(r.style)]);
        EXPECT_EQ(a, b);
    }
    loaded.releaseRecalc();
    called.releaseRecalc();
    EXPECT_EQ(factsOf(loaded), factsOf(called));
    EXPECT_EQ(loaded.styles().size(), called.styles().size());
    EXPECT_EQ(loaded.hasCircularReference(), called.hasCircularReference());
    EXPECT_EQ(loaded.value(6, 4), called.value(6, 4));
}

// Texts met again (kept while the file is read) read the same, and each
// cell's stays its own when another changes.
TEST(LoadCell, RepeatedTextsReadTheSame) {
    Sheet s;
    s.holdRecalc();
    for (int row = 1; row <= 3; ++row) s.loadCell(row, 1, kInheritStyle, "Chair, office", nullptr);
    s.releaseRecalc();
    s.setEntry(2, 1, "Desk");
    EXPECT_EQ(s.value(1, 1), Value::text("Chair, office"));
    EXPECT_EQ(s.value(2, 1), Value::text("Desk"));
    EXPECT_EQ(s.value(3, 1), Value::text("Chair, office"));
}

}  // namespace
}  // namespace engine
