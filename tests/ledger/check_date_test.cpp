#include <gtest/gtest.h>

#include <string>

#include "ledger/velm_check_date.h"
#include "platform_core/test_host.h"

namespace {

const std::string kNoDate = "Not a calendar date.  ";
const std::string kYear = "Date outside the tax year 1996.  ";
const std::string kMarch = "Date outside March, the month of this ledger.  ";

TEST(CheckDate, TextsAgainstTheLedgersMonthAndTaxYear) {
    const std::pair<const char*, std::string> cases[] = {
        {"3/15/1996", ""},      {"3/15/96", ""},        {"3-15-96", ""},
        {"Mar 15 96", ""},      {"March 15, 1996", ""}, {"15-Mar-96", ""},
        {"1996-03-15", ""},     {"3/31/1996", ""},      {"99/99/99", kNoDate},
        {"2/30/1996", kNoDate}, {"3/32/1996", kNoDate}, {"13/1/1996", kNoDate},
        {"Mxr 15 96", kNoDate}, {"3/15/997", kNoDate},  {"3/15/1997", kYear},
        {"3/15/97", kYear},     {"4/1/1996", kMarch},   {"4/1/1995", kYear + kMarch},
        {"2/29/1996", kMarch},  {"2/29/1995", kNoDate}, {"3/15/96 x", kNoDate},
        {"1/15", ""},           {"note", ""},           {"", ""},
    };
    for (const auto& [date, report] : cases) {
        TestHost host;
        EXPECT_EQ(VELMCheckDate(date, std::nullopt, 3, "1996"), report) << date;
        EXPECT_TRUE(host.messageBoxes.empty()) << date;
    }
}

TEST(CheckDate, ADateValueCountsWhateverItShows) {
    EXPECT_EQ(VELMCheckDate("Mar-96", LedgerDate{1996, 3, 25}, 3, "1996"), "");
    EXPECT_EQ(VELMCheckDate("25-Mar", LedgerDate{1997, 3, 25}, 3, "1996"), kYear);
    EXPECT_EQ(VELMCheckDate("4/2/1996", LedgerDate{1996, 4, 2}, 3, "1996"), kMarch);
}

TEST(CheckDate, ATaxYearThatIsNoYearChecksOnlyTheMonth) {
    EXPECT_EQ(VELMCheckDate("3/15/2031", std::nullopt, 3, "blank"), "");
    EXPECT_EQ(VELMCheckDate("4/15/2031", std::nullopt, 3, "96a"), kMarch);
    TestHost host;
    EXPECT_EQ(VELMCheckDate(" 3/15/96", std::nullopt, 3, "1996"), "")
        << "a text starting with a blank is the format check's";
    EXPECT_TRUE(host.messageBoxes.empty());
}

}  // namespace
