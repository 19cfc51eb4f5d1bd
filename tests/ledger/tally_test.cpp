/*
 * Checks how the tally turns business use settings into formulas for column E, and how it sums the
 * rows in a TOTAL row. The first tests work on text alone: settings become rates, and a rate with
 * a row and its code becomes a formula. The sheet tests fill cells, run VELMRecalculate and read
 * back both entries and computed numbers. Some run it repeatedly, because a tally has to cope with
 * the formulas and the TOTAL row that an earlier one left.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ledger/velm_business_use.h"
#include "ledger/velm_tally.h"
#include "ledger_fixture.h"

namespace {

// The values stay text, just as they are typed into the settings, and must fit the fields of the
// record. The two telephone flags are set as opposites, so that exactly one method is chosen.
BusinessUseRecord record(const char* vehicle, const char* office, const char* telePercent,
                         const char* teleSubtract, bool percent, const char* utilities,
                         const char* others) {
    BusinessUseRecord u;
    std::strcpy(u.vehicle, vehicle);
    std::strcpy(u.office, office);
    std::strcpy(u.telePercent, telePercent);
    std::strcpy(u.teleSubtract, teleSubtract);
    std::strcpy(u.utilities, utilities);
    std::strcpy(u.allOthers, others);
    u.percentChosen = percent;
    u.subtractChosen = !percent;
    return u;
}

TEST(Tally, FormulaByClassAndMethod) {
    const TallyRates percent =
        VELMTallyRates(record("80.00", "void", "60", "15.00", true, "50", "100.00"));
    const TallyRates subtract =
        VELMTallyRates(record("80.00", "VOID", "60", "15.00", false, "50", "100.00"));
    struct Case {
        const TallyRates* rates;
        int row;
        const char* code;
        const char* formula;  // "" leaves E alone
    };
    // Void leaves column E alone, here for the office codes. Capitals matter in the vehicle ending
    // but not for telephone and utilities: e=ins-V falls to all others at 100.00, while E=TELE
    // still gets 60. The share goes into the text as it was spelled, so 80.00 stays 80.00.
    const Case cases[] = {
        {&percent, 5, "e=ins-v", "=(D5*80.00/100)"},
        {&percent, 5, "e=trav-v", "=(D5*80.00/100)"},
        {&percent, 5, "e=trav", "=(D5*100.00/100)"},
        {&percent, 5, "e=ins-V", "=(D5*100.00/100)"},
        {&percent, 6, "e=rt-f", ""},
        {&subtract, 6, "e=int-f", ""},
        {&percent, 7, "e=tele", "=(D7*60/100)"},
        {&percent, 7, "E=TELE", "=(D7*60/100)"},
        {&subtract, 7, "e=tele", "=(D7-15.00)"},
        {&percent, 8, "e=Util", "=(D8*50/100)"},
        {&percent, 9, "a=5yr", "=(D9*100.00/100)"},
        {&percent, 9, "void", "=(D9*100.00/100)"},
        {&percent, 12, "anything", "=(D12*100.00/100)"},
    };
    for (const Case& c : cases) {
        auto formula = VELMAdjustedDebitFormula(c.row, c.code, *c.rates);
        // No formula at all comes out as an empty text here, which is how the table marks rows
        // left alone.
        EXPECT_EQ(formula.value_or(""), c.formula) << c.code;
    }
    EXPECT_TRUE(percent.problems.empty());
}

TEST(Tally, ValuesThatAreNeitherNumberNorVoidAreNamedAndLeaveTheirClassAlone) {
    const TallyRates rates =
        VELMTallyRates(record("50/100)+(F5", "80", "1e3", "0", true, "-5", "100"));
    // One problem for each refused value, in the order vehicle, telephone, utilities. The values
    // become part of a formula's text, so only a plain number will do: a bracket, an exponent or a
    // minus sign is refused.
    ASSERT_EQ(rates.problems.size(), 3u);
    EXPECT_NE(rates.problems[0].find("Vehicle"), std::string::npos);
    EXPECT_NE(rates.problems[1].find("TelePercent"), std::string::npos);
    // Spelled as the settings key is.
    EXPECT_NE(rates.problems[2].find("Utilites"), std::string::npos);
    EXPECT_FALSE(VELMAdjustedDebitFormula(5, "e=v", rates));
    EXPECT_FALSE(VELMAdjustedDebitFormula(5, "e=tele", rates));
    EXPECT_EQ(VELMAdjustedDebitFormula(5, "e=oe", rates).value_or(""), "=(D5*100/100)");
    // The subtraction is not checked while the percent method is chosen.
    EXPECT_TRUE(VELMTallyRates(record("1", "1", "1", "junk", true, "1", "1")).problems.empty());
}

TEST(Tally, TotalRowSignatureAndSums) {
    // All three cells must fit: note, TOTAL in capitals with its date, and void. An entry that
    // merely begins with Total is an ordinary row, and its debit counts.
    EXPECT_TRUE(VELMIsTotalRow("note", "TOTAL (last: 1/5/1996)", "void"));
    EXPECT_FALSE(VELMIsTotalRow("3/1/96", "Total Hardware", "e=s/m"));
    EXPECT_FALSE(VELMIsTotalRow("note", "Total (last: 1/5/1996)", "void"));
    EXPECT_FALSE(VELMIsTotalRow("note", "TOTAL (last: 1/5/1996)", "e=oe"));
    // The list names rows to leave out. Leaving out 10 splits the range in two, leaving out 1
    // moves its start to 2, and the neighbours 10 and 11 make a single gap.
    EXPECT_EQ(VELMTotalFormula('D', 11, {}), "=SUM(D1:D11)");
    EXPECT_EQ(VELMTotalFormula('E', 15, {10}), "=SUM(E1:E9,E11:E15)");
    EXPECT_EQ(VELMTotalFormula('F', 15, {1, 10, 11}), "=SUM(F2:F9,F12:F15)");
}

TEST(Tally, SumsOfTheRowsAbove) {
    // Every range must lie in the given column and end above the given row: D1:D5 in row 5 would
    // take in its own cell. It need not start at row 1 or reach the row just above, as d2:d3 in
    // row 9 shows. A single cell or an added term does not count.
    const struct {
        const char* entry;
        char col;
        int row;
        bool sum;
    } cases[] = {
        {"=SUM(D1:D4)", 'D', 5, true},
        {"=SUM(D1:D9,D11:D15)", 'D', 16, true},
        {"=SUM(d2:d3)", 'D', 9, true},
        {"=SUM(D1:D5)", 'D', 5, false},
        {"=SUM(E1:E4)", 'D', 5, false},
        {"=SUM(D1:D4)+1", 'D', 5, false},
        {"=SUM(D1:D4,F1:F2)", 'D', 5, false},
        {"=SUM(D3)", 'D', 5, false},
        {"=D1+D2", 'D', 5, false},
        {"41.07", 'D', 5, false},
        {"", 'F', 5, false},
        {"=SUM(F1:F4)", 'F', 5, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VELMIsSumOfRowsAbove(c.entry, c.col, c.row), c.sum) << c.entry << " " << c.row;
}

struct TallySheet : LedgerFixture {
    const TallyRates rates = VELMTallyRates(record("80", "100", "100", "0", true, "100", "100"));
    // An empty text leaves its cell untouched instead of writing an empty entry.
    void row(int r, const char* a, const char* b, const char* c, const char* d) {
        const char* cells[] = {a, b, c, d};
        for (int col = 0; col < 4; ++col)
            if (*cells[col]) engine::SSSETENTRYRC(shell.hview, r, col + 1, cells[col]);
    }
};

TEST_F(TallySheet, ALastEntryBeginningWithTotalKeepsItsDebit) {
    row(4, "3/1/96", "Gas", "e=v", "40");
    row(5, "3/2/96", "Total Hardware", "e=s/m", "99");
    EXPECT_EQ(VELMRecalculate(shell.hview, shell, rates), 0);
    EXPECT_EQ(shell.entry(5, 4), "99");
    // The last entry is in row 5, row 6 stays empty and the TOTAL goes into row 7. Its sum runs
    // down to row 6 and so takes in the empty row.
    EXPECT_EQ(shell.entry(7, 1), "note");
    EXPECT_EQ(shell.entry(7, 4), "=SUM(D1:D6)");
    double total = 0;
    engine::SSGETNUMBERRC(shell.hview, 7, 4, &total);
    EXPECT_EQ(total, 139);
    engine::SSGETNUMBERRC(shell.hview, 7, 5, &total);
    // Column E: 40 at the vehicle share of 80 % is 32, and 99 at 100 % stays 99.
    EXPECT_EQ(total, 32 + 99);
    EXPECT_TRUE(shell.modified);
    EXPECT_TRUE(shell.reported.empty());
}

TEST_F(TallySheet, OnlyTitleRowsGetTheTotalInRowFiveAndTwiceChangesNothing) {
    row(1, "", "Ann's Bakery", "", "");
    row(2, "", "March, 1996 ", "", "");
    row(3, "", "Status: new", "", "");
    ASSERT_EQ(VELMRecalculate(shell.hview, shell, rates), 0);
    EXPECT_EQ(shell.entry(5, 2), "TOTAL (last: 3/15/1997)");
    EXPECT_EQ(shell.entry(5, 4), "=SUM(D1:D4)");
    ASSERT_EQ(VELMRecalculate(shell.hview, shell, rates), 0);
    std::int16_t last = 0;
    // Still 5: the second tally knew its own TOTAL row again and did not put another one below it.
    engine::SSGETLASTROW(shell.hview, &last);
    EXPECT_EQ(last, 5);
    EXPECT_EQ(shell.entry(5, 5), "=SUM(E1:E4)");
}

// A formula standing from the last tally stays; a changed rate rewrites it,
// whichever way the rate is spelled.
TEST_F(TallySheet, ChangedRatesRewriteTheFormulasThatStand) {
    row(4, "3/1/96", "Gas", "e=v", "40");
    row(5, "3/2/96", "Rent", "e=rt-o", "100");
    const TallyRates spelled =
        VELMTallyRates(record("080.50", "100", "100", "0", true, "100", "100.00"));
    ASSERT_EQ(VELMRecalculate(shell.hview, shell, spelled), 0);
    // The rate was given as 080.50 but reads back from the cell as 80.5. The entry that stands can
    // thus differ in text from a formula built with the same rate.
    EXPECT_EQ(shell.entry(4, 5), "=(D4*80.5/100)");
    EXPECT_EQ(shell.entry(5, 5), "=(D5*100/100)");
    ASSERT_EQ(VELMRecalculate(shell.hview, shell, rates), 0);
    EXPECT_EQ(shell.entry(4, 5), "=(D4*80/100)");
    EXPECT_EQ(shell.entry(5, 5), "=(D5*100/100)");
    const TallyRates tenths = VELMTallyRates(record("80.5", "100", "100", "0", true, "100", "10"));
    ASSERT_EQ(VELMRecalculate(shell.hview, shell, tenths), 0);
    EXPECT_EQ(shell.entry(4, 5), "=(D4*80.5/100)");
    EXPECT_EQ(shell.entry(5, 5), "=(D5*10/100)");
    double adjusted = 0;
    engine::SSGETNUMBERRC(shell.hview, 5, 5, &adjusted);
    EXPECT_EQ(adjusted, 10);
    // The TOTAL row stood too, and sums the new column.
    EXPECT_EQ(shell.entry(7, 5), "=SUM(E1:E6)");
    // 40 x 80.5 % = 32.20 and 100 x 10 % = 10 make 42.20. The TOTAL formula itself did not change,
    // only the cells it sums.
    engine::SSGETNUMBERRC(shell.hview, 7, 5, &adjusted);
    EXPECT_NEAR(adjusted, 40 * 80.5 / 100 + 10, 1e-9);
}

TEST_F(TallySheet, AFailedWriteIsReportedAndEndsTheTally) {
    row(4, "3/1/96", "Gas", "e=v", "40");
    // Selects the whole sheet. Protection comes after the entries, which a protected sheet would
    // refuse as well.
    engine::SSSETSELECTION(shell.hview, 1, 1, 16384, 256);
    engine::SSSETENABLEPROTECTION(shell.hview, 1);
    std::int16_t result = VELMRecalculate(shell.hview, shell, rates);
    EXPECT_NE(result, 0);
    // A single report, since the tally stops at the first refusal.
    ASSERT_EQ(shell.reported.size(), 1u);
    EXPECT_EQ(shell.entry(6, 1), "");  // no TOTAL row on a sheet that refused its formulas
}

}  // namespace
