#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ledger/velm_check_row.h"
#include "platform_core/test_host.h"

namespace {

// Records message boxes and answers each with OK.
struct BoxHost : TestHost {
    BoxHost() { defaultAnswer = platform::IDOK; }
};

const std::string kTitleDate = "Title Row (1-3) - Bogus date in Date column.  ";
const std::string kTitleCode = "Title Row (1-3) - Bogus code in Code column.  ";
const std::string kNoDate = "Date missing.  ";
const std::string kNoDescription = "Description missing.  ";
const std::string kNoCode = "Debit code missing.  ";
const std::string kNoAmount = "Debit or Credit amount missing.  Debits and Credits are zero.  ";
const std::string kBadDate = "Incorrect date format.  ";
const std::string kMisspelt = "Debit code misspelling.  ";
const std::string kOld =
    "Old VELM Debit code - Either change an asset to a Real property class or change a travel "
    "expense to 'e=trav'.  ";

TEST(CheckRow, ReportsEveryFailedCheckInOrder) {
    struct Case {
        int row;
        LedgerRowCells cells;
        std::string report;
    };
    const Case cases[] = {
        {5, {"1/15/96", "phone bill", "e=tele", 45, 0}, ""},
        {5, {"1/15/96", "sale", "", 0, 100}, ""},
        {5, {"1/15/96", "phone", "e=tele", 0, 0}, kNoAmount},
        {5, {"", "", "", 5, -5}, ""},
        {5, {"1/15/96", "phone", "E=tele", 45, 0}, kMisspelt},
        {5, {"1/15/96", "trip", "e=trav-v", 45, 0}, kOld},
        {9, {"note", "TOTAL (last: 1/5/1996)", "void", 100, 20}, ""},
        {2, {"x", "", "", 0, 0}, kTitleDate + kBadDate},
        {3, {"", "Checked: 1/5/96", "", 0, 0}, ""},
        {2, {"", "", "e=x", 0, 0}, kTitleCode + kMisspelt},
        {6, {"", "", "e=oe", 10, 0}, kNoDate + kNoDescription},
        {6, {"1/2/96", "desk", "", 10, 0}, kNoCode},
        {6, {"1/2/96", "TOTAL", "void", 0, 0}, ""},
        {6, {"1/15", "desk", "e=oe", 10, 0}, kBadDate},
        {6, {"note", "", "e=bogus", 0, 0}, kMisspelt},
        {7, {"", "", "", 0, 0}, ""},
        {8, {"", "", "a=40yr", 0, 0}, kNoDate + kNoDescription + kNoAmount + kOld},
    };
    for (const Case& c : cases) {
        BoxHost host;
        EXPECT_EQ(VELMCheckRow(c.row, c.cells), c.report) << c.row << " " << c.cells.date;
    }
}

TEST(CheckRow, SumsOfTheRowsAboveErrorsAndDateValues) {
    BoxHost host;
    LedgerRowCells c{"4/3/96", "Sale", "void", 41.07, 100};
    c.debitEntry = "=SUM(D1:D4)";
    EXPECT_EQ(VELMCheckRow(5, c),
              "Debit is a sum of the rows above, as a TOTAL row's is: type the amount itself.  ");
    c = {"4/3/96", "Sale", "", 0, 100};
    c.creditEntry = "=SUM(F2:F4)";
    EXPECT_EQ(VELMCheckRow(5, c),
              "Credit is a sum of the rows above, as a TOTAL row's is: type the amount itself.  ");
    c = {"note", "TOTAL (last: 1/5/1996)", "void", 41.07, 0};
    c.debitEntry = "=SUM(D1:D4)";
    EXPECT_EQ(VELMCheckRow(5, c), "") << "a TOTAL row is a sum";
    c = {"4/3/96", "Ink", "e=oe", 0, 0};
    c.debitError = "#DIV/0!";
    EXPECT_EQ(VELMCheckRow(5, c), "Debit (column D) shows the error #DIV/0!: it counts as 0.  ");
    c = {"Mar-26", "Ink", "e=oe", 5, 0};
    EXPECT_EQ(VELMCheckRow(5, c), kBadDate);
    c.dateIsValue = true;  // 3/25/2026 typed into a cell formatted as month and year
    EXPECT_EQ(VELMCheckRow(5, c), "");
}

TEST(CheckRow, DateFormsOfThreeParts) {
    const std::pair<const char*, bool> cases[] = {
        {"1/15/96", true}, {"1-15-96", true},    {"Jan 15 96", true}, {"1.15.1996", true},
        {"1,15,96", true}, {"12/31/1995", true}, {"1/15", false},     {"1996", false},
        {"1/15/", false},  {"Jan 15", false},
    };
    for (const auto& [date, expected] : cases) {
        BoxHost host;
        EXPECT_EQ(VELMDateHasThreeParts(date), expected) << date;
        EXPECT_TRUE(host.messageBoxes.empty()) << date;
    }
    BoxHost host;
    EXPECT_FALSE(VELMDateHasThreeParts(" 1/15/96"));  // reported by the word split, then malformed
    EXPECT_EQ(host.messageBoxes.size(), 1u);
}

}  // namespace
