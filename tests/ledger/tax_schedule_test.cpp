#include "ledger/tax_schedule.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "ledger/tax_form_table.h"
#include "ledger/tax_schedule_export.h"
#include "ledger/velm_business_use.h"
#include "ledger/velm_statement.h"
#include "ledger/velm_tally.h"
#include "ledger/velm_tax_schedule.h"
#include "ledger_fixture.h"

namespace fs = std::filesystem;

namespace {

std::string shippedTable() {
    std::ifstream in(fs::path(VELM_SOURCE_DIR) / "src/resources/VELM.TAX");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(TaxTables, TheShippedFileHoldsEveryExpenseCodeOnceEachYear) {
    TaxTables tables = VELMParseTaxTables(shippedTable());
    ASSERT_EQ(tables.error, "");
    ASSERT_FALSE(tables.years.empty());
    for (const TaxYearTable& t : tables.years) {
        SCOPED_TRACE(t.year);
        std::set<std::string> codes;
        for (const TaxFormLine& l : t.lines)
            for (const std::string& c : l.codes) EXPECT_TRUE(codes.insert(c).second) << c;
        for (const LedgerCode& c : VELMLedgerCodes())
            EXPECT_EQ(codes.count(c.code), std::string(c.code).rfind("e=", 0) == 0 ? 1u : 0u)
                << c.code;
        EXPECT_EQ(t.lines.back().line, "31");
        EXPECT_GT(t.wageBase, 100000);
        EXPECT_FALSE(t.source.empty());
    }
}

TEST(TaxTables, AFaultyFileIsRefusedNamingItsLine) {
    const std::string head = "year 2024\nwage-base 1000\n";
    struct Case {
        std::string text, error;
    };
    const Case cases[] = {
        {"", "it holds no year"},
        {"line 1 | Gross | credits | N293\n", "line 1: a line before the first year"},
        {head + "line 8 | Ads | e=adv | N304\n", "line 3: 'e=adv' is not an expense code"},
        {head + "line 8 | Ads | a=5yr |\n", "line 3: 'a=5yr' is not an expense code"},
        {head + "line 8 | Ads | e=ad |\nline 9 | More | e=ad |\n",
         "line 4: 'e=ad' is on two lines"},
        {head + "line 8 | Ads | e=ad | 304\n", "line 3: '304' is not a TXF number such as N304"},
        {head + "line 8 | Ads | = 7 + 1 |\n", "line 3: line 7 is not an earlier line"},
        {head + "line 1 | A | none |\nline 2 | B | = 1 + |\n", "line 4: the sum is incomplete"},
        {head + "line 1 | A | none |\nline 2 | B | = 1 1 |\n", "line 4: '1' where + or - belongs"},
        {head + "line 8 | Ads | e=ad\n",
         "line 3: a line has four fields: line N | text | what | TXF"},
        {head + "meals 150\n", "line 3: meals is a percent"},
        {head + "speed 12\n", "line 3: unknown key 'speed'"},
        {"year 2024\nline 1 | A | none |\n", "line 2: the year 2024 has no wage-base"},
        {head + "line 1 | A | none |\nyear 2023\n", "line 4: the years must ascend"},
        {head + "line 1 | A | none |\nitem e=bd | N305\n", "line 4: 'e=bd' is on no other: line"},
    };
    for (const Case& c : cases) {
        TaxTables t = VELMParseTaxTables(c.text);
        EXPECT_EQ(t.error, c.error) << c.text;
        EXPECT_TRUE(t.years.empty());
    }
}

TEST(TaxTables, AYearWithoutATableTakesTheLatest) {
    TaxTables tables = VELMParseTaxTables(
        "year 2022\nwage-base 1\nline 1 | A | none |\nyear 2024\nwage-base 2\nline 1 | A | none "
        "|\n");
    ASSERT_EQ(tables.error, "");
    bool exact = false;
    struct Case {
        int year, table;
        bool exact;
    } cases[] = {{2022, 2022, true},
                 {2024, 2024, true},
                 {2023, 2024, false},
                 {1996, 2024, false},
                 {2031, 2024, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(VELMTaxYearTable(tables, c.year, exact)->year, c.table) << c.year;
        EXPECT_EQ(exact, c.exact) << c.year;
    }
}

TEST(TaxSchedule, SelfEmploymentEstimate) {
    TaxYearTable t;
    t.wageBase = 168600;
    struct Case {
        double profit, earnings, socialSecurity, medicare, tax, deduction, quarterly;
    } cases[] = {
        // 16945.50 x 92.35 % = 15649.17; x 12.4 % = 1940.50; x 2.9 % = 453.83;
        // 2394.33 in all, half 1197.17 (a half cent up), a quarter 598.58.
        {16945.50, 15649.17, 1940.50, 453.83, 2394.33, 1197.17, 598.58},
        // 250000 x 92.35 % = 230875; 12.4 % of the wage base 168600 only = 20906.40;
        // 2.9 % of all = 6695.38; 27601.78, half 13800.89, a quarter 6900.45 (6900.445 up).
        {250000, 230875, 20906.40, 6695.38, 27601.78, 13800.89, 6900.45},
        {433, 0, 0, 0, 0, 0, 0},  // 399.88 of earnings: under 400, no tax
        {-500, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SelfEmploymentEstimate e = VELMSelfEmploymentEstimate(c.profit, t);
        EXPECT_DOUBLE_EQ(e.netEarnings, c.earnings) << c.profit;
        EXPECT_DOUBLE_EQ(e.socialSecurity, c.socialSecurity) << c.profit;
        EXPECT_DOUBLE_EQ(e.medicare, c.medicare) << c.profit;
        EXPECT_DOUBLE_EQ(e.tax, c.tax) << c.profit;
        EXPECT_DOUBLE_EQ(e.deduction, c.deduction) << c.profit;
        EXPECT_DOUBLE_EQ(e.quarterly, c.quarterly) << c.profit;
    }
}

TEST(TaxSchedule, ShortNumbers) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {12.4, "12.4"},      {50, "50"},      {0.67, "0.67"}, {92.35, "92.35"},
        {168600, "168,600"}, {1000, "1,000"}, {999, "999"},   {-1234567.5, "-1,234,567.5"}};
    for (const Case& c : cases) EXPECT_EQ(VELMShortNumber(c.value), c.text) << c.value;
}

TEST(TaxSchedule, PlainAmounts) {
    struct Case {
        double amount;
        const char* text;
    } cases[] = {{0, "0.00"},           {-0.0, "0.00"},  {1234567.891, "1234567.89"},
                 {-2054.5, "-2054.50"}, {0.005, "0.01"}, {-0.001, "0.00"}};
    for (const Case& c : cases) EXPECT_EQ(VELMPlainAmount(c.amount), c.text) << c.amount;
}

// The totals of one code, for tests of single lines.
StatementTotals totalsOf(std::initializer_list<std::pair<const char*, double>> debits) {
    StatementTotals t;
    auto rows = VELMStatementCodeRows();
    for (auto [code, debit] : debits)
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (std::string(rows[i].code) == code) {
                t.debits[i] += debit;
                t.adjusted[i] += debit / 2;  // what a ledger's own formulas could give
                ++t.rows[i];
            }
    return t;
}

TallyRates ratesOf(BusinessUseRecord use) {
    return VELMTallyRates(use);
}

BusinessUseRecord useOf(const char* vehicle, const char* office, const char* tele,
                        const char* utilities, const char* others) {
    BusinessUseRecord u{};
    std::snprintf(u.vehicle, sizeof u.vehicle, "%s", vehicle);
    std::snprintf(u.office, sizeof u.office, "%s", office);
    std::snprintf(u.telePercent, sizeof u.telePercent, "%s", tele);
    std::snprintf(u.teleSubtract, sizeof u.teleSubtract, "15");
    std::snprintf(u.utilities, sizeof u.utilities, "%s", utilities);
    std::snprintf(u.allOthers, sizeof u.allOthers, "%s", others);
    u.percentChosen = 1;
    return u;
}

TEST(TaxSchedule, BusinessUseMealsMileageAndTheAssetRegister) {
    TaxTables tables = VELMParseTaxTables(shippedTable());
    ASSERT_EQ(tables.error, "");
    const StatementTotals totals = totalsOf({{"e=v", 1000},
                                             {"e=rt-f", 2400},
                                             {"e=tele", 100},
                                             {"e=tele", 100},
                                             {"e=m/e", 300},
                                             {"e=prec", 500}});
    // Vehicle 80 %: 800. Office 25 %: 600. Telephone 60 %: 120. Meals at
    // 100 % of use, then half: 150. Depreciation 500 at 100 %.
    TaxSchedule s = VELMTaxScheduleFigures(tables, "2024", totals,
                                           ratesOf(useOf("80", "25", "60", "100", "100")), 50, {});
    EXPECT_TRUE(s.tableOfYear);
    EXPECT_EQ(s.tableYear, 2024);
    EXPECT_DOUBLE_EQ(s.line("9")->amount, 800);
    EXPECT_DOUBLE_EQ(s.line("30")->amount, 600);
    EXPECT_DOUBLE_EQ(s.line("25")->amount, 120);
    EXPECT_DOUBLE_EQ(s.line("24b")->amount, 150);
    EXPECT_EQ(s.line("24b")->codes, "e=m/e at 50%");
    EXPECT_DOUBLE_EQ(s.line("13")->amount, 500);
    EXPECT_TRUE(s.notes.empty());

    // The meals share of a year where the law allowed all of it; the
    // telephone's subtraction of 15 from each of its two rows: 200 - 30.
    BusinessUseRecord subtract = useOf("80", "25", "60", "100", "100");
    subtract.percentChosen = 0;
    // Standard mileage: 1000 miles at 0.67 plus 40 of parking = 710; the
    // asset register's 1234.56 of depreciation on line 13.
    TaxScheduleInputs inputs;
    inputs.standardMileage = TaxScheduleMileage{1000, 0.67, 40};
    inputs.depreciation = 1234.56;
    s = VELMTaxScheduleFigures(tables, "2024", totals, ratesOf(subtract), 100, inputs);
    EXPECT_DOUBLE_EQ(s.line("24b")->amount, 300);
    EXPECT_DOUBLE_EQ(s.line("25")->amount, 170);
    EXPECT_DOUBLE_EQ(s.line("9")->amount, 710);
    EXPECT_EQ(s.line("9")->codes, "standard mileage");
    EXPECT_DOUBLE_EQ(s.line("13")->amount, 1734.56);
    EXPECT_EQ(s.line("13")->codes, "e=prec + asset register");

    // A class whose use is void keeps the ledgers' own column E (here half):
    // the vehicle's 1000 gives 500, and a note says so.
    s = VELMTaxScheduleFigures(tables, "1996", totals,
                               ratesOf(useOf("void", "25", "60", "100", "100")), 50, {});
    EXPECT_DOUBLE_EQ(s.line("9")->amount, 500);
    EXPECT_FALSE(s.tableOfYear);
    EXPECT_EQ(s.tableYear, tables.years.back().year);
    ASSERT_EQ(s.notes.size(), 2u);
    EXPECT_EQ(s.notes[0], "VELM.TAX has no table for the tax year 1996: the lines of " +
                              std::to_string(tables.years.back().year) + " are used.");
    EXPECT_EQ(s.notes[1],
              "The business use of Vehicle is not a number: the ledgers' own adjusted debits of "
              "its codes are taken.");
}

TEST_F(LedgerFixture, MealsShareSetting) {
    struct Case {
        const char* value;
        double share;
        bool problem;
    } cases[] = {{nullptr, 50, false}, {"100", 100, false}, {"80.5", 80.5, false},
                 {"120", 50, true},    {"half", 50, true},  {"-5", 50, true}};
    for (const Case& c : cases) {
        setting("TaxSchedule", "MealsPercent", c.value);
        std::string problem;
        EXPECT_DOUBLE_EQ(VELMMealsPercent(50, &problem), c.share) << (c.value ? c.value : "none");
        EXPECT_EQ(!problem.empty(), c.problem) << problem;
    }
}

}  // namespace

namespace {

std::vector<std::string> splitLines(const std::string& text, const std::string& end) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t next = text.find(end, at);
        EXPECT_NE(next, std::string::npos) << "the text ends without " << end.size() << " line end";
        if (next == std::string::npos) break;
        lines.push_back(text.substr(at, next - at));
        at = next + end.size();
    }
    return lines;
}

TaxSchedule exportFixture() {
    static const TaxTables tables = VELMParseTaxTables(shippedTable());
    // Credits 1234.5; advertising 100; meals 61 at half = 30.50; bad debt
    // 20 and miscellaneous 5.25 (Part V); office rent 100 at 100 %.
    StatementTotals totals =
        totalsOf({{"e=ad", 100}, {"e=m/e", 61}, {"e=bd", 20}, {"e=misc", 5.25}, {"e=rt-f", 100}});
    totals.credits = 1234.5;
    return VELMTaxScheduleFigures(tables, "2024", totals,
                                  ratesOf(useOf("100", "100", "100", "100", "100")), 50, {});
}

TEST(TaxScheduleExport, CsvFieldByField) {
    const TaxSchedule s = exportFixture();
    const std::vector<std::string> rows = splitLines(VELMTaxScheduleCsv(s), "\r\n");
    ASSERT_EQ(rows.size(), s.lines.size() + 1);
    EXPECT_EQ(rows[0], "line,description,amount");
    struct Expected {
        std::size_t row;
        const char* text;
    } expected[] = {
        {1, "1,Gross receipts or sales,1234.50"},
        {2, "2,Returns and allowances,0.00"},
        // A description with a comma is quoted.
        {6,
         "6,\"Other income, including federal and state gasoline or fuel tax credit or "
         "refund\",0.00"},
        {8, "8,Advertising,100.00"},
        {16, "16a,\"Interest: Mortgage (paid to banks, etc.)\",0.00"},
        {27, "24b,Deductible meals,30.50"},
        {30, "27a,Other expenses (from line 48),25.25"},
        // 100 + 30.50 + 25.25
        {32,
         "28,Total expenses before expenses for business use of home. Add lines 8 through "
         "27b,155.75"},
        {33, "29,Tentative profit or (loss). Subtract line 28 from line 7,1078.75"},
        {34, "30,Expenses for business use of your home,100.00"},
        {35, "31,Net profit or (loss). Subtract line 30 from line 29,978.75"},
    };
    for (const Expected& e : expected) EXPECT_EQ(rows[e.row], e.text);
    // Every row: three fields, the amount with two decimals and no separators.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const std::string amount = rows[i].substr(rows[i].rfind(',') + 1);
        EXPECT_EQ(amount.find_first_not_of("-0123456789."), std::string::npos) << rows[i];
        EXPECT_EQ(amount.size() - amount.find('.'), 3u) << rows[i];
    }
}

// The Tax Exchange Format 042: a header record (V042, A program, D date,
// ^), then records TS, N reference, C copy, L line, $ amount, P description
// (other business expenses only), each ended by ^; income positive,
// expenses negative; lines of no amount are left out.
TEST(TaxScheduleExport, TxfAgainstThePublishedLayout) {
    ::setenv("VELM_TODAY", "2025-02-03", 1);
    const std::vector<std::string> fields =
        splitLines(VELMTaxScheduleTxf(exportFixture(), "VELM 1.0\n(c) the makers"), "\r\n");
    const std::vector<std::string> expected = {
        "V042", "AVELM 1.0", "D02/03/2025", "^",                    // header
        "TS",   "N293",      "C1",          "L1", "$1234.50", "^",  // line 1
        "TS",   "N304",      "C1",          "L1", "$-100.00", "^",  // line 8
        "TS",   "N294",      "C1",          "L1", "$-30.50",  "^",  // line 24b
        "TS",   "N305",      "C1",          "L1", "$-20.00",  "^",  // Part V: bad debt
        "TS",   "N302",      "C1",          "L1", "$-5.25",   "PMisc. Expense",
        "^",
    };
    EXPECT_EQ(fields, expected);
    ::unsetenv("VELM_TODAY");
}

TEST(TaxScheduleExport, TheExtensionChoosesTheFormat) {
    const TaxSchedule s = exportFixture();
    const fs::path dir =
        fs::temp_directory_path() / ("velm-tax-export-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    EXPECT_EQ(VELMExportTaxSchedule(s, (dir / "a.CSV").string(), "VELM"), "");
    EXPECT_EQ(VELMExportTaxSchedule(s, (dir / "a.txf").string(), "VELM"), "");
    EXPECT_EQ(VELMExportTaxSchedule(s, (dir / "a.pdf").string(), "VELM"),
              "The tax schedule is written as .csv or .txf; '" + (dir / "a.pdf").string() +
                  "' is neither.");
    EXPECT_FALSE(fs::exists(dir / "a.pdf"));
    std::ifstream csv(dir / "a.CSV");
    std::string first;
    std::getline(csv, first);
    EXPECT_EQ(first, "line,description,amount\r");
    EXPECT_NE(VELMExportTaxSchedule(s, (dir / "missing" / "a.csv").string(), "VELM"), "");
    fs::remove_all(dir);
}

}  // namespace

namespace {

TEST(TaxTables, AFileThatCannotBeReadSaysSo) {
    TaxTables t = VELMReadTaxTablesFrom("/nonexistent/VELM.TAX");
    EXPECT_TRUE(t.years.empty());
    EXPECT_EQ(t.error, "/nonexistent/VELM.TAX cannot be read: No such file or directory");
}

// A faulty VELM.TAX in VELM's folder stops Generate before any ledger is
// read, naming the file and its line; nothing is written.
TEST_F(LedgerFixture, AFaultyLineMapStopsGenerate) {
    std::ofstream(dir / "VELM.TAX") << "year 2024\nline 8 | Ads | e=adv | N304\n";
    setting("Setup", "AppDir", dir.c_str());
    setting("Setup", "YearDir", (dir / "yr1996").c_str());
    setting("Setup", "Year", "1996");
    host.messageBoxAnswers = {platform::IDOK};
    EXPECT_EQ(VELMTaxSchedule(shell.hview, shell), 0);
    ASSERT_EQ(host.messageBoxes.size(), 1u);
    EXPECT_EQ(host.messageBoxes[0].caption, "Tax Schedule");
    EXPECT_EQ(host.messageBoxes[0].text,
              "The tax schedule's line map cannot be used: " + (dir / "VELM.TAX").string() +
                  ", line 2: 'e=adv' is not an expense code.  Put back the VELM.TAX that came "
                  "with VELM, or mend the line named.");
    EXPECT_FALSE(fs::exists(dir / "yr1996"));
}

}  // namespace
