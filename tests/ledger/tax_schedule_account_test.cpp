// The tax schedule of an account made by VELM (the 1996 account of the
// scenario tests) with rows in every code, worked out by hand.
#include <gtest/gtest.h>

#include <filesystem>

#include "ledger/tax_form_table.h"
#include "ledger/tax_schedule.h"
#include "ledger/velm_codes.h"
#include "ledger/velm_settings.h"
#include "ledger/velm_statement.h"
#include "ledger/velm_tally.h"
#include "ledger_fixture.h"

namespace fs = std::filesystem;

namespace {

struct Row {
    // Chooses the month file the row goes into; the date plays no part in that.
    int month;
    const char* date;
    const char* code;
    // An amount of 0 leaves its cell empty, as does an empty code.
    double debit, credit;
};

// Business use: vehicle 80 %, office 25 %, telephone 60 %, utilities 50 %,
// all others 90 %.
const Row kRows[] = {
    {1, "1/5/1996", "", 0, 25000},  // credits: 25000 + 2500.50 = 27500.50
    {6, "6/30/1996", "", 0, 2500.50},
    {2, "2/1/1996", "e=ad", 200, 0},  // 8: 200 x 90 % = 180
    // 9: (500 + 250 + 50 + 200) x 80 % = 800
    {2, "2/2/1996", "e=ins-v", 500, 0},
    {3, "3/2/1996", "e=r/m-v", 250, 0},
    {3, "3/3/1996", "e=t/l-v", 50, 0},
    {4, "4/3/1996", "e=v", 200, 0},
    {4, "4/4/1996", "e=fee", 100, 0},     // 10: 90
    {4, "4/5/1996", "e=plet", 10, 0},     // 12: 9
    {5, "5/5/1996", "e=prec", 1000, 0},   // 13: 900
    {5, "5/6/1996", "e=eb", 300, 0},      // 14: 270
    {5, "5/7/1996", "e=ins-o", 400, 0},   // 15: 360
    {6, "6/7/1996", "e=int-m", 600, 0},   // 16a: 540
    {6, "6/8/1996", "e=int-o", 50, 0},    // 16b: 45
    {7, "7/8/1996", "e=l/p", 700, 0},     // 17: 630
    {7, "7/9/1996", "e=oe", 150, 0},      // 18: 135
    {7, "7/10/1996", "e=plan", 1000, 0},  // 19: 900
    {8, "8/10/1996", "e=rt-m", 120, 0},   // 20a: 108
    {8, "8/11/1996", "e=rt-o", 1200, 0},  // 20b: 1080
    {8, "8/12/1996", "e=r/m-o", 80, 0},   // 21: 72
    {9, "9/12/1996", "e=s/m", 500, 0},    // 22: 450
    {9, "9/13/1996", "e=t/l-o", 90, 0},   // 23: 81
    {9, "9/14/1996", "e=trav", 800, 0},   // 24a: 720
    {10, "10/1/1996", "e=m/e", 300, 0},   // 24b: 300 x 90 % = 270, half of it 135
    // 25: telephone (60 + 40) x 60 % = 60, utilities 200 x 50 % = 100: 160
    {10, "10/2/1996", "e=tele", 60, 0},
    {11, "11/2/1996", "e=tele", 40, 0},
    {10, "10/3/1996", "e=util", 200, 0},
    {11, "11/3/1996", "e=wage", 2000, 0},  // 26: 1800
    // 27a: bad debt 40 x 90 % = 36, miscellaneous 60 x 90 % = 54: 90
    {11, "11/4/1996", "e=bd", 40, 0},
    {12, "12/4/1996", "e=misc", 60, 0},
    // 30: (400 + 800 + 2400 + 200 + 200) x 25 % = 1000
    {12, "12/5/1996", "e=ins-f", 400, 0},
    {12, "12/6/1996", "e=int-f", 800, 0},
    {1, "1/6/1996", "e=rt-f", 2400, 0},
    {1, "1/7/1996", "e=r/m-f", 200, 0},
    {1, "1/8/1996", "e=t/l-f", 200, 0},
    // Assets: one row of 1000 in each class, a=5yr two rows of 700 and 300.
    {3, "3/10/1996", "a=3yr", 1000, 0},
    {3, "3/11/1996", "a=5yr", 700, 0},
    {4, "4/11/1996", "a=5yr", 300, 0},
    {3, "3/12/1996", "a=7yr", 1000, 0},
    {3, "3/13/1996", "a=10yr", 1000, 0},
    {3, "3/14/1996", "a=15yr", 1000, 0},
    {3, "3/15/1996", "a=20yr", 1000, 0},
    {3, "3/16/1996", "a=28yr", 1000, 0},
    {3, "3/17/1996", "a=32yr", 1000, 0},
    {3, "3/18/1996", "a=39yr", 1000, 0},
    {3, "3/19/1996", "a=50yr", 1000, 0},
    {3, "3/20/1996", "a=list", 1000, 0},
    {3, "3/21/1996", "a=misc", 1000, 0},
    // Count nowhere: an old code, a code spelt in capitals, a void row.
    {2, "2/20/1996", "e=trav-v", 40, 0},
    {2, "2/21/1996", "E=AD", 12, 0},
    {2, "2/22/1996", "void", 5, 0},
};

// The recorded 1996 account with kRows filled into its month files before each test. The settings
// are read only when a schedule or statement is worked out, so a test can still change them after
// SetUp.
struct TaxScheduleAccount : LedgerFixture {
    fs::path account;
    void SetUp() override {
        LedgerFixture::SetUp();
        account = dir / "yr1996";
        fs::copy(fs::path(VELM_SOURCE_DIR) / "tests/scenario_accounts/account_1996/yr1996",
                 account);
        for (auto& e : fs::directory_iterator(account))
            fs::permissions(e.path(), fs::perms::owner_read | fs::perms::owner_write);
        setting("Setup", "YearDir", account.c_str());
        setting("Setup", "Year", "1996");
        setting("BusinessUse", "Vehicle", "80");
        setting("BusinessUse", "Office", "25");
        setting("BusinessUse", "TelePercent", "60");
        setting("BusinessUse", "Utilites", "50");
        setting("BusinessUse", "AllOthers", "90");
        for (int month = 1; month <= 12; ++month) {
            char name[16];
            std::snprintf(name, sizeof name, "%02d_1996.vts", month);
            const std::string path = (account / name).string();
            engine::SSHandle h = engine::createSheet();
            std::int16_t type = 0;
            ASSERT_EQ(engine::SSREAD(h, path.c_str(), &type), 0) << path;
            // Entries begin in row 4. The table is not sorted by month, so it is gone through once
            // for each file, and row moves on only when an entry goes in: January's four entries
            // land in rows 4 to 7 although they stand apart in the table.
            std::int16_t row = 4;
            for (const Row& r : kRows) {
                if (r.month != month) continue;
                engine::SSSETENTRYRC(h, row, 1, r.date);
                engine::SSSETENTRYRC(h, row, 2, "entry");
                if (*r.code) engine::SSSETENTRYRC(h, row, 3, r.code);
                if (r.debit) engine::SSSETNUMBERRC(h, row, 4, r.debit);
                if (r.credit) engine::SSSETNUMBERRC(h, row, 6, r.credit);
                ++row;
            }
            ASSERT_EQ(engine::SSWRITE(h, path.c_str(), 1), 0);
            engine::releaseSheet(h);
        }
    }

    // Adds up the twelve ledgers into totals, which stay with the caller, then reads the tax
    // tables and works out the lines from both. No period is given, so the whole year counts. The
    // checks are EXPECT and not ASSERT, because ASSERT can only be used in a function that returns
    // nothing.
    TaxSchedule schedule(StatementTotals& totals) {
        EXPECT_EQ(VELMAddUpLedgers(shell.hview, shell, VELMReadAccount(), VELMCurrentTallyRates(),
                                   nullptr, "tax", false, totals),
                  1);
        TaxTables tables =
            VELMReadTaxTablesFrom((fs::path(VELM_SOURCE_DIR) / "src/resources/VELM.TAX").string());
        EXPECT_EQ(tables.error, "");
        tables_ = tables;
        return VELMTaxScheduleFigures(tables_, "1996", totals, VELMCurrentTallyRates(), 50, {});
    }
    // Kept in the fixture, so that the tables last as long as the test that uses the schedule.
    TaxTables tables_;
};

TEST_F(TaxScheduleAccount, EveryLineWorkedOutByHand) {
    StatementTotals totals;
    TaxSchedule s = schedule(totals);
    EXPECT_FALSE(s.tableOfYear);  // 1996 has no table: the latest is used
    struct Expected {
        const char* line;
        double amount;
    } lines[] = {
        {"1", 27500.50},
        {"2", 0},
        {"3", 27500.50},
        {"4", 0},
        {"5", 27500.50},
        {"6", 0},
        {"7", 27500.50},
        {"8", 180},
        {"9", 800},
        {"10", 90},
        {"11", 0},
        {"12", 9},
        {"13", 900},
        {"14", 270},
        {"15", 360},
        {"16a", 540},
        {"16b", 45},
        {"17", 630},
        {"18", 135},
        {"19", 900},
        {"20a", 108},
        {"20b", 1080},
        {"21", 72},
        {"22", 450},
        {"23", 81},
        {"24a", 720},
        {"24b", 135},
        {"25", 160},
        {"26", 1800},
        {"27a", 90},
        {"27b", 0},
        // 28: 180 + 800 + 90 + 9 + 900 + 270 + 360 + 540 + 45 + 630 + 135 + 900
        //   + 108 + 1080 + 72 + 450 + 81 + 720 + 135 + 160 + 1800 + 90 = 9555
        {"28", 9555},
        {"29", 17945.50},  // 27500.50 - 9555
        {"30", 1000},
        {"31", 16945.50},  // 17945.50 - 1000
    };
    // The counts must agree first, because the loop uses one index for both lists.
    ASSERT_EQ(s.lines.size(), std::size(lines));
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        // The line's name is compared besides its amount, so a missing or added line shows as a
        // shift and not just as a row of wrong figures.
        EXPECT_EQ(s.lines[i].form.line, lines[i].line);
        EXPECT_DOUBLE_EQ(s.lines[i].amount, lines[i].amount) << "line " << lines[i].line;
    }
    ASSERT_EQ(s.items.size(), 2u);
    EXPECT_EQ(s.items[0].label, "Bad Dept");
    EXPECT_DOUBLE_EQ(s.items[0].amount, 36);
    EXPECT_EQ(s.items[0].txf, "N305");
    EXPECT_EQ(s.items[1].label, "Misc. Expense");
    EXPECT_DOUBLE_EQ(s.items[1].amount, 54);
    EXPECT_EQ(s.items[1].txf, "N302");

    ASSERT_EQ(s.assets.size(), 12u);
    for (const TaxScheduleAsset& a : s.assets) {
        // Assets come at their full cost. With the 90 % of all others they would stand at 900. The
        // two rows of a=5yr, 700 and 300, make one asset entry of 1000 with a count of 2.
        EXPECT_DOUBLE_EQ(a.cost, 1000) << a.code;
        EXPECT_EQ(a.count, a.code == "a=5yr" ? 2 : 1) << a.code;
    }
    EXPECT_EQ(s.assets[1].label, "5-year property");

    // 16945.50 x 92.35 % = 15649.17: 1940.50 + 453.83 = 2394.33.
    EXPECT_DOUBLE_EQ(s.estimate.tax, 2394.33);
    // Half of 2394.33 is 1197.165, rounded to 1197.17. The quarterly amount is a quarter of the
    // tax, 598.5825, rounded to 598.58.
    EXPECT_DOUBLE_EQ(s.estimate.deduction, 1197.17);
    EXPECT_DOUBLE_EQ(s.estimate.quarterly, 598.58);

    ASSERT_EQ(s.notes.size(), 2u);
    // Sums the rows that reached no line, by code. The void row of 5 is not named here, unlike the
    // two codes that are not ledger codes.
    EXPECT_EQ(s.notes[1],
              "Not counted on any line, not being ledger codes: 'E=AD' 12.00; 'e=trav-v' (an old "
              "code) 40.00.");
}

// The yearly statement of the same ledgers gives each line the same sum:
// its column E of the line's codes (meals at their share), F7 for line 1.
void expectAgreement(MemoryShell& shell, const TaxSchedule& s) {
    // The statement is made in the shell's own sheet, so the cells read below are those of the
    // statement and no longer those of a ledger.
    ASSERT_EQ(
        VELMDebitStatement(shell.hview, shell, VELMReadAccount(), VELMCurrentTallyRates(), nullptr),
        1);
    auto statementE = [&](const std::string& code) {
        for (const StatementCodeRow& r : VELMStatementCodeRows())
            if (code == r.code) {
                double value = 0;
                engine::SSGETNUMBERRC(shell.hview, r.row, 5, &value);
                return value;
            }
        // A code without a statement row fails the test here by name. The 0 returned only lets the
        // remaining lines be checked.
        ADD_FAILURE() << code;
        return 0.0;
    };
    double credits = 0;
    engine::SSGETNUMBERRC(shell.hview, 7, 6, &credits);
    // The statement's cells hold unrounded sums, so they are brought to cents before they are
    // compared with the schedule.
    EXPECT_DOUBLE_EQ(s.line("1")->amount, VELMCents(credits));
    int checked = 0;
    for (const TaxScheduleLine& l : s.lines) {
        if (l.form.codes.empty()) continue;
        double sum = 0;
        for (const std::string& c : l.form.codes) sum += statementE(c);
        // Column E holds meals at their full business share, 270 for the 300 spent. The schedule
        // takes half of that, 135, so the same cut is made here before rounding.
        if (l.form.rule == TaxLineRule::Meals) sum = sum * s.mealsPercent / 100;
        EXPECT_DOUBLE_EQ(l.amount, VELMCents(sum)) << "line " << l.form.line;
        ++checked;
    }
    EXPECT_EQ(checked, 23);
}

TEST_F(TaxScheduleAccount, AgreesWithTheYearlyStatementLineByLine) {
    StatementTotals totals;
    // The schedule is worked out first, as the argument, before the statement takes over the
    // sheet.
    expectAgreement(shell, schedule(totals));
}

// Vehicle use void, with the user's own formulas in column E of the vehicle
// rows (half the debit), and the telephone's 15.00 subtracted from each of
// its two rows: line 9 = 1000 / 2 = 500, line 25 = 100 - 30 + 100 = 170.
TEST_F(TaxScheduleAccount, AgreesWithTheYearlyStatementWithVoidUseAndTheSubtraction) {
    setting("BusinessUse", "Vehicle", "void");
    // Set as a pair, one off and one on, which switches the telephone from the percentage to the
    // subtraction.
    setting("BusinessUse", "RBtpercent", "0");
    setting("BusinessUse", "RBtsubtract", "1");
    setting("BusinessUse", "TeleSubtract", "15");
    // The month files are rewritten before the schedule is worked out, since it takes its sums
    // from them.
    for (int month = 1; month <= 12; ++month) {
        char name[16];
        std::snprintf(name, sizeof name, "%02d_1996.vts", month);
        const std::string path = (account / name).string();
        engine::SSHandle h = engine::createSheet();
        std::int16_t type = 0;
        ASSERT_EQ(engine::SSREAD(h, path.c_str(), &type), 0);
        std::int16_t last = 0;
        engine::SSGETLASTROW(h, &last);
        for (std::int16_t row = 4; row <= last; ++row) {
            char code[64] = "";
            engine::SSGETFORMATTEDTEXTRC(h, row, 3, code, sizeof code);
            // The tally puts e=trav-v in the vehicle class, but it is an old code that counts on
            // no line, so it gets no formula.
            if (VELMTallyClassOf(code) != TallyClass::Vehicle || std::string(code) == "e=trav-v")
                continue;
            // With the vehicle use void the tally leaves column E of these rows alone, so the
            // formula is still there when the sums are taken. For the 500 of e=ins-v it gives 250.
            const std::string half = "=D" + std::to_string(row) + "/2";
            engine::SSSETENTRYRC(h, row, 5, half.c_str());
        }
        ASSERT_EQ(engine::SSWRITE(h, path.c_str(), 1), 0);
        engine::releaseSheet(h);
    }
    StatementTotals totals;
    const TaxSchedule s = schedule(totals);
    EXPECT_DOUBLE_EQ(s.line("9")->amount, 500);
    // The 15 comes off each row: 60 - 15 = 45 and 40 - 15 = 25, with 100 for utilities. Taken once
    // from the sum of the two rows, it would give 185.
    EXPECT_DOUBLE_EQ(s.line("25")->amount, 170);
    expectAgreement(shell, s);
}

}  // namespace
