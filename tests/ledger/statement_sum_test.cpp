// The statements' sums as plain values: tables of ledger rows and the
// totals they give, without a sheet.

#include "ledger/core/statement_sum.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ledger/core/account.h"
#include "ledger/core/misc_itemization.h"
#include "ledger/core/tally.h"

namespace {

using ledger::LedgerRow;

// A row of month `month`, row `row`: date text, code, debit and credit.
LedgerRow entry(int month, int row, std::string date, std::string code, double debit,
                double credit = 0) {
    LedgerRow r;
    r.month = month;
    r.row = row;
    r.date = std::move(date);
    r.code = std::move(code);
    r.debit = debit;
    r.credit = credit;
    return r;
}

LedgerRow withAdjusted(LedgerRow r, double adjusted) {
    r.adjusted = adjusted;
    return r;
}

LedgerRow withDescription(LedgerRow r, std::string description) {
    r.description = std::move(description);
    return r;
}

LedgerRow withDateValue(LedgerRow r, int day) {
    r.dateValue = LedgerDate{1997, r.month, day};
    return r;
}

LedgerRow withErrors(LedgerRow r, bool debit, bool credit) {
    r.debitError = debit;
    r.creditError = credit;
    return r;
}

// The tally's TOTAL row of a month.
LedgerRow totalRow(int month, int row, double debit, double credit) {
    return withDescription(entry(month, row, "note", "void", debit, credit),
                           "TOTAL (last: 1/3/2027)");
}

struct Expected {
    double credits = 0;
    std::map<std::string, double> debits, adjusted;  // by code; the others 0
    std::map<std::string, int> rows;                 // by code; the others 0
    std::map<std::string, double> uncounted;
    std::string unreadable, undated;  // as the run names them at its end
};

struct Case {
    const char* name;
    std::optional<StatementPeriod> period;
    std::vector<LedgerRow> rows;
    Expected expected;
};

StatementPeriod period(int startMonth, int startDay, int endMonth, int endDay) {
    return StatementPeriod{startMonth, startDay, endMonth, endDay, "", ""};
}

void expectTotals(const Case& c) {
    SCOPED_TRACE(c.name);
    const StatementTotals t = ledger::sumStatement(c.rows, c.period ? &*c.period : nullptr);
    const Expected& e = c.expected;
    EXPECT_EQ(t.credits, e.credits);
    const auto codes = VELMStatementCodeRows();
    for (std::size_t i = 0; i < codes.size(); ++i) {
        auto value = [&](const auto& map) {
            auto it = map.find(codes[i].code);
            return it == map.end() ? typename std::decay_t<decltype(map)>::mapped_type{}
                                   : it->second;
        };
        EXPECT_EQ(t.debits[i], value(e.debits)) << codes[i].code;
        EXPECT_EQ(t.adjusted[i], value(e.adjusted)) << codes[i].code;
        EXPECT_EQ(t.rows[i], value(e.rows)) << codes[i].code;
    }
    EXPECT_EQ(t.uncounted, e.uncounted);
    EXPECT_EQ(t.unreadable.text(), e.unreadable);
    EXPECT_EQ(t.undated.text(), e.undated);
}

TEST(StatementSum, YearlyTotalsByCode) {
    const Case cases[] = {
        {"debits by code, each row counted once",
         std::nullopt,
         {entry(1, 5, "1/2/97", "a=5yr", 100), entry(1, 6, "1/3/97", "e=ad", 20),
          entry(2, 5, "2/1/97", "e=ad", 30.5), entry(12, 9, "12/31/97", "e=misc", 7)},
         {0,
          {{"a=5yr", 100}, {"e=ad", 50.5}, {"e=misc", 7}},
          {},
          {{"a=5yr", 1}, {"e=ad", 2}, {"e=misc", 1}},
          {},
          "",
          ""}},
        {"a credit counts alone, whatever its code or its debit",
         std::nullopt,
         {entry(3, 5, "3/1/97", "e=ad", 0, 500), entry(3, 6, "3/2/97", "", 0, 25),
          entry(3, 7, "3/3/97", "e=ad", 40, 60), entry(3, 8, "3/4/97", "void", 0, 5)},
         {590, {}, {}, {}, {}, "", ""}},
        {"void, empty, obsolete, unknown and otherwise spelt codes",
         std::nullopt,
         {entry(4, 5, "4/1/97", "void", 40), entry(4, 6, "4/2/97", "", 10),
          entry(4, 7, "4/3/97", "e=trav-v", 12), entry(4, 8, "4/4/97", "E=AD", 3),
          entry(4, 9, "4/5/97", "e=ad ", 4), entry(5, 5, "5/1/97", "e=trav-v", 1)},
         {0, {}, {}, {}, {{"e=trav-v", 13}, {"E=AD", 3}, {"e=ad ", 4}}, "", ""}},
        {"column E: the rows' own, summed per code with their debits",
         std::nullopt,
         {withAdjusted(entry(6, 5, "6/1/97", "e=ins-v", 100), 80),
          withAdjusted(entry(6, 6, "6/2/97", "e=ins-v", 50), 40),
          withAdjusted(entry(7, 5, "7/1/97", "e=tele", 30), 15),
          withAdjusted(entry(7, 6, "7/2/97", "e=rt-f", 200), 200),
          withAdjusted(entry(7, 7, "7/3/97", "", 0, 9), 9)},
         {9,
          {{"e=ins-v", 150}, {"e=tele", 30}, {"e=rt-f", 200}},
          {{"e=ins-v", 120}, {"e=tele", 15}, {"e=rt-f", 200}},
          {{"e=ins-v", 2}, {"e=tele", 1}, {"e=rt-f", 1}},
          {},
          "",
          ""}},
        {"TOTAL rows count nothing; rows that only look like one count as void",
         std::nullopt,
         {entry(8, 5, "8/1/97", "e=oe", 75), totalRow(8, 7, 75, 70),
          withDescription(entry(8, 8, "8/9/97", "void", 0, 11), "TOTAL (last: 1/3/2027)"),
          withDescription(entry(8, 9, "note", "e=oe", 5), "TOTAL (last: 1/3/2027)")},
         {11, {{"e=oe", 80}}, {}, {{"e=oe", 2}}, {}, "", ""}},
        {"amounts that add up to 0 count nothing; errors there are named",
         std::nullopt,
         {entry(9, 5, "9/1/97", "e=ad", 5, -5),
          withErrors(entry(9, 6, "9/2/97", "e=ad", 0), true, false),
          withErrors(entry(9, 7, "9/3/97", "e=ad", 0), true, true),
          withErrors(entry(9, 8, "9/4/97", "e=ad", 0, 10), true, false),
          withErrors(entry(10, 2, "", "", 0), false, true), entry(10, 3, "", "e=ad", 0)},
         {10, {}, {}, {}, {}, "September rows 6 (D), 7 (D, F); October row 2 (F)", ""}},
        {"rows without a day count in a yearly statement, unnamed",
         std::nullopt,
         {entry(11, 5, "", "e=wage", 300), entry(11, 6, "note", "e=wage", 1)},
         {0, {{"e=wage", 301}}, {}, {{"e=wage", 2}}, {}, "", ""}},
    };
    for (const Case& c : cases) expectTotals(c);
}

TEST(StatementSum, PeriodsByDay) {
    const Case cases[] = {
        {"the first month from its first day, the last to its last, the months between whole",
         period(3, 15, 5, 10),
         {entry(2, 20, "2/20/97", "e=ad", 1), entry(3, 5, "3/14/97", "e=ad", 2),
          entry(3, 6, "3/15/97", "e=ad", 4), entry(4, 5, "4/1/97", "e=ad", 8),
          entry(4, 6, "", "e=ad", 16), entry(5, 5, "5/10/97", "e=ad", 32),
          entry(5, 6, "5/11/97", "e=ad", 64), entry(6, 1, "6/1/97", "e=ad", 128)},
         {0, {{"e=ad", 60}}, {}, {{"e=ad", 4}}, {}, "", ""}},
        {"no day: left out of the first month, counted and named in the last",
         period(3, 15, 5, 10),
         {entry(3, 7, "note", "e=bd", 1), entry(3, 8, "", "", 0, 2), entry(5, 7, "", "e=bd", 4),
          entry(5, 8, "May", "", 0, 8), entry(5, 9, "5/", "e=fee", 16)},
         {8,
          {{"e=bd", 4}, {"e=fee", 16}},
          {},
          {{"e=bd", 1}, {"e=fee", 1}},
          {},
          "",
          "May rows 7, 8, 9"}},
        {"one month: both ends apply, a row without a day is left out",
         period(6, 10, 6, 20),
         {entry(6, 5, "6/9/97", "e=oe", 1), entry(6, 6, "6/10/97", "e=oe", 2),
          entry(6, 7, "20", "e=oe", 4), entry(6, 8, "6/21/97", "e=oe", 8),
          entry(6, 9, "", "e=oe", 16), entry(6, 10, "Jun 15", "", 0, 32)},
         {32, {{"e=oe", 6}}, {}, {{"e=oe", 2}}, {}, "", ""}},
        {"a date value's own day counts, not the text it shows",
         period(3, 1, 3, 10),
         {withDateValue(entry(3, 5, "3/5/97", "e=ad", 1), 20),
          withDateValue(entry(3, 6, "3/20/97", "e=ad", 2), 5),
          withDateValue(entry(3, 7, "March", "e=ad", 4), 10), entry(3, 8, "3/10/97", "e=ad", 8),
          entry(3, 9, "3/11/97", "e=ad", 16)},
         {0, {{"e=ad", 14}}, {}, {{"e=ad", 3}}, {}, "", ""}},
        {"TOTAL rows and zero amounts first: out-of-period errors are still named",
         period(7, 1, 7, 15),
         {totalRow(7, 9, 99, 1), withErrors(entry(7, 3, "7/30/97", "e=ad", 0), true, false)},
         {0, {}, {}, {}, {}, "July row 3 (D)", ""}},
    };
    for (const Case& c : cases) expectTotals(c);
}

TEST(AccountPaths, StemsByFolderAndYear) {
    struct PathCase {
        ledger::Account account;
        const char* stem;
        std::optional<std::string> path;
    };
    const std::string longFolder = "/" + std::string(250, 'f');
    const PathCase cases[] = {
        {{"/home/Ann Lee/Books", "1997", "Ann"}, "03_", "/home/Ann Lee/Books/03_1997.vts"},
        {{"/home/Ann Lee/Books/", "97X", "Ann"}, "12_", "/home/Ann Lee/Books/12_97x.vts"},
        {{"/Books", "1997", std::nullopt}, "yr", "/Books/yr.vts"},
        {{"/Books", "1997", std::nullopt}, "USE", "/Books/use1997.vts"},
        {{"/Books", std::nullopt, std::nullopt}, "01_", "/Books/01_(blank).vts"},
        {{std::nullopt, "1997", std::nullopt}, "dep", "(blank)/dep.vts"},
        {{longFolder, "1997", std::nullopt}, "tax", std::nullopt},
    };
    for (const PathCase& c : cases) EXPECT_EQ(c.account.pathOf(c.stem), c.path) << c.stem;
}

TEST(MiscItemization, ExactlyTheTwoMiscCodesWhateverTheirAmounts) {
    struct MiscCase {
        const char* name;
        std::vector<std::vector<LedgerRow>> months;  // added one after another
        std::vector<int> assets, expenses;           // the rows taken, in order
        std::string unreadable;
    };
    const MiscCase cases[] = {
        {"assets and expenses apart, in the order added",
         {{entry(1, 4, "1/2/96", "e=misc", 5), entry(1, 5, "1/3/96", "a=misc", 50)},
          {entry(2, 4, "2/2/96", "a=misc", 0, 9), entry(2, 6, "", "e=misc", 0)}},
         {5, 4},
         {4, 6},
         ""},
        {"other spellings and codes are not taken",
         {{entry(3, 4, "", "A=MISC", 1), entry(3, 5, "", "e=misc ", 2), entry(3, 6, "", "misc", 3),
           entry(3, 7, "", "e=oe", 4), entry(3, 8, "", "void", 5), totalRow(3, 10, 9, 0)}},
         {},
         {},
         ""},
        {"a debit that shows an error is taken as 0 and named",
         {{withErrors(entry(4, 4, "", "e=misc", 0), true, false),
           withErrors(entry(4, 5, "", "e=oe", 0), true, false),
           withErrors(entry(5, 7, "", "a=misc", 0, 3), false, true)}},
         {7},
         {4},
         "April row 4 (D)"},
    };
    for (const MiscCase& c : cases) {
        SCOPED_TRACE(c.name);
        ledger::MiscItemization items;
        for (const auto& month : c.months) ledger::addMiscItems(month, items);
        std::vector<int> assets, expenses;
        for (const LedgerRow& r : items.assets) assets.push_back(r.row);
        for (const LedgerRow& r : items.expenses) expenses.push_back(r.row);
        EXPECT_EQ(assets, c.assets);
        EXPECT_EQ(expenses, c.expenses);
        EXPECT_EQ(items.unreadable.text(), c.unreadable);
    }
}

TEST(StatementSum, MonthByMonthGivesTheSumsOfAllRowsAtOnce) {
    const std::vector<LedgerRow> rows = {
        entry(1, 4, "1/1/96", "e=ad", 0.1), entry(1, 5, "1/2/96", "e=ad", 0.2),
        entry(2, 4, "2/1/96", "e=ad", 0.3), entry(2, 5, "", "", 0, 0.7),
        withErrors(entry(3, 4, "", "e=ad", 0), true, false)};
    const StatementTotals whole = ledger::sumStatement(rows, nullptr);
    StatementTotals byMonth;
    ledger::addToStatement(std::span(rows).subspan(0, 2), nullptr, byMonth);
    ledger::addToStatement(std::span(rows).subspan(2), nullptr, byMonth);
    EXPECT_EQ(byMonth.debits, whole.debits);
    EXPECT_EQ(byMonth.rows, whole.rows);
    EXPECT_EQ(byMonth.credits, whole.credits);
    EXPECT_EQ(byMonth.unreadable.text(), whole.unreadable.text());
}

// Column E as the tally writes it, by tally class, and what it gives for a
// statement line's sum of `rows` debits.
TEST(TallyFormulas, ColumnEByClassAndMethod) {
    TallyRates percent;
    percent.vehicle = "80.00";
    percent.telePercent = "60";
    percent.utilities = "50";
    percent.allOthers = "100.00";  // office left alone ("void")
    TallyRates subtract = percent;
    subtract.percentMethod = false;
    subtract.telePercent.reset();
    subtract.teleSubtract = "15.00";
    struct ClassCase {
        const TallyRates* rates;
        const char* code;
        double debit;
        int rows;
        const char* formula;  // for row 9; "" leaves E as it is
        std::optional<double> value;
    };
    const ClassCase cases[] = {
        {&percent, "e=ins-v", 200, 2, "=(D9*80.00/100)", 160},
        {&percent, "e=trav", 50, 1, "=(D9*100.00/100)", 50},
        {&percent, "e=trav-v", 50, 1, "=(D9*80.00/100)", 40},
        {&percent, "e=rt-f", 300, 1, "", std::nullopt},
        {&percent, "E=TELE", 90, 3, "=(D9*60/100)", 54},
        {&subtract, "e=tele", 90, 3, "=(D9-15.00)", 45},
        {&percent, "e=Util", 40, 1, "=(D9*50/100)", 20},
        {&percent, "a=5yr", 1000, 1, "=(D9*100.00/100)", 1000},
    };
    for (const ClassCase& c : cases) {
        EXPECT_EQ(VELMAdjustedDebitFormula(9, c.code, *c.rates).value_or(""), c.formula) << c.code;
        EXPECT_EQ(VELMAdjustedDebitValue(c.code, c.debit, c.rows, *c.rates), c.value) << c.code;
    }
}

}  // namespace
