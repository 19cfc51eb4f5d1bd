/*
 * Builds the ledger's statement and itemization layouts on empty sheets and compares the cells
 * with what is expected. A small Sheet type owns one engine sheet and reads it back as stored
 * entries, as shown text, or as a map of its filled cells. The map lets two layouts be compared
 * whole and lets a test prove that nothing else was written.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/api/engine_calls.h"
#include "engine/api/sheet_registry.h"
#include "ledger/velm_templates.h"

namespace {

// Holds its engine sheet from construction to destruction. It must not be copied, since both
// copies would release the same handle.
struct Sheet {
    engine::SSHandle h = engine::createSheet();
    ~Sheet() { engine::releaseSheet(h); }
    std::string entry(int row, int col) const {
        char b[256] = "";
        engine::SSGETENTRYRC(h, static_cast<std::int16_t>(row), static_cast<std::int16_t>(col), b,
                             sizeof b);
        return b;
    }
    std::string shown(int row, int col) const {
        char b[256] = "";
        engine::SSGETFORMATTEDTEXTRC(h, static_cast<std::int16_t>(row),
                                     static_cast<std::int16_t>(col), b, sizeof b);
        return b;
    }
    // Only rows 1 to 80 and columns 1 to 6 are gathered, so text a layout writes beyond them goes
    // unnoticed. Empty cells are left out, which lets callers read the first character of an entry
    // without a check.
    std::map<std::pair<int, int>, std::string> all() const {
        std::map<std::pair<int, int>, std::string> cells;
        for (int r = 1; r <= 80; ++r)
            for (int c = 1; c <= 6; ++c)
                if (auto e = entry(r, c); !e.empty()) cells[{r, c}] = e;
        return cells;
    }
};

}  // namespace

TEST(StatementTemplates, YearlyAndPeriodicDifferOnlyInTheirTitle) {
    Sheet year, period;
    EXPECT_EQ(VELMdocYear(year.h), 0);
    EXPECT_EQ(VELMdocPeriodic(period.h), 0);
    auto a = year.all(), b = period.all();
    EXPECT_EQ(a[std::make_pair(5, 2)], "Yearly Balance");
    EXPECT_EQ(b[std::make_pair(5, 2)], "Periodic Statement");
    // With the titles gone, the maps must match cell for cell, formulas included.
    a.erase({5, 2});
    b.erase({5, 2});
    EXPECT_EQ(a, b);
}

TEST(StatementTemplates, PropertyLayoutRowsAndTotals) {
    Sheet s;
    ASSERT_EQ(VELMdocYear(s.h), 0);
    EXPECT_EQ(s.entry(8, 2), "Total Credits - Gross Reciepts");
    EXPECT_EQ(s.entry(8, 6), "=F7");
    EXPECT_EQ(s.entry(23, 4), "=SUM(D11:D22)");
    EXPECT_EQ(s.entry(32, 5), "=SUM(E28:E31)");
    // The range D26:D64 takes in the seven subtotal rows as well as the amounts under them, so the
    // subtotals are subtracted again to keep amounts from counting twice.
    EXPECT_EQ(s.entry(65, 4), "=SUM(D26:D64)-(D32+D39+D43+D50+D53+D57+D62)");
    EXPECT_EQ(s.entry(67, 6), "=F8");
    EXPECT_EQ(s.entry(68, 1), "note");
    EXPECT_EQ(s.entry(68, 2), "includes assets and expenses");
    // The amounts are still empty, so the formulas come out as 0.
    for (int row : {23, 65, 67}) EXPECT_EQ(s.shown(row, 4), "0") << row;
    EXPECT_EQ(s.shown(8, 6), "0");
    for (int row : {9, 24, 66}) EXPECT_EQ(s.entry(row, 2), "") << row;

    // Each ledger code in exactly one row, with empty amounts.
    std::set<std::string> codes;
    int codeRows = 0;
    // Rows without a code are headings, subtotals or blanks and are skipped. Counting rows and
    // distinct codes separately catches a code used twice: both must be 44.
    for (int row = 7; row <= 68; ++row) {
        std::string code = s.entry(row, 3);
        if (code.empty()) continue;
        ++codeRows;
        codes.insert(code);
        for (int col = 4; col <= 6; ++col) EXPECT_EQ(s.entry(row, col), "") << row;
    }
    EXPECT_EQ(codeRows, 44);
    EXPECT_EQ(codes.size(), 44u);
}

TEST(StatementTemplates, BalanceAndItemization) {
    Sheet bal, grp;
    ASSERT_EQ(VELMdocMonthBalance(bal.h), 0);
    EXPECT_EQ(bal.entry(5, 2), "Monthly Balance");
    EXPECT_EQ(bal.entry(7, 2), "January");
    EXPECT_EQ(bal.entry(18, 2), "December");
    for (const auto& [cell, text] : bal.all()) EXPECT_NE(text[0], '=') << "no formulas";

    ASSERT_EQ(VELMdocMiscItem(grp.h), 0);
    auto cells = grp.all();
    EXPECT_EQ(cells[std::make_pair(5, 2)], "Miscellaneous Itemization");
    EXPECT_EQ(cells[std::make_pair(5, 5)], "Total");
    // Uses count because indexing with [] would insert the missing cell into the map.
    EXPECT_EQ(cells.count(std::make_pair(5, 6)), 0u);
    for (const auto& [cell, text] : cells) EXPECT_EQ(cell.first, 5) << "nothing below row 5";
}
