// The ledger's layouts on a sheet of their own, without the shell.
#include "ledger/velm_api.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/api/sheet_registry.h"
#include "engine/model/sheet.h"
#include "engine/result_codes.h"
#include "platform/core/font.h"

namespace {

// Gives each test a new sheet and releases it afterwards. The layouts are called through the
// handle, but the results are read from the model behind it.
class LedgerLayouts : public testing::Test {
  protected:
    engine::SSHandle h = engine::createSheet();
    ~LedgerLayouts() override { engine::releaseSheet(h); }
    // The pointer is dereferenced unchecked, so h must be a live handle.
    const engine::Sheet& sheet() { return *engine::sheetOf(h); }
};

TEST_F(LedgerLayouts, ColumnHeadingsNameAndSizeTheSixLedgerColumns) {
    ASSERT_EQ(VELMLabelColHdrs(h), 0);
    const char* headings[6] = {"A: Date",  "B: Description", "C: Code",
                               "D: Debit", "E: Adj Debit",   "F: Credit"};
    const int widths[6] = {0, 6370, 2288, 3202, 3202, 3202};  // A: below
    for (int col = 1; col <= 6; ++col) {
        EXPECT_EQ(sheet().colText(col), headings[col - 1]) << col;
        if (col > 1) {
            EXPECT_EQ(sheet().colWidth(col), widths[col - 1]) << col;
        }
    }
}

// Column A takes the widest M/D/YYYY date in the ledger's font (Arial 10)
// inside the cell's margins, so that 1/12/2026 does not show as #####; it
// is never narrower than 2288.
TEST_F(LedgerLayouts, TheDateColumnFitsTheLongestDate) {
    ASSERT_EQ(VELMLabelColHdrs(h), 0);
    const std::vector<int> w = platform::GetCharWidths(platform::FontOfPoints("Arial", 10));
    int text = 0;
    for (char c : std::string("12/28/2026")) text += w[static_cast<unsigned char>(c)];
    const int pixels = int(std::lround(sheet().colWidth(1) * 7 / 256.0));
    EXPECT_GE(pixels - 5, text);  // the text box leaves 2 pixels left and 3 right
    EXPECT_GE(sheet().colWidth(1), 2288);
    EXPECT_LT(sheet().colWidth(1), 2288 * 3 / 2) << "no wider than it needs";
}

TEST_F(LedgerLayouts, WelcomeSheetWritesItsLinesInColumnB) {
    ASSERT_EQ(VELMdocWelcome(h), 0);
    EXPECT_EQ(sheet().displayText(4, 2), "VELM - Business Accounting");
    EXPECT_EQ(sheet().displayText(15, 2), "Press F1 for Help");
}

TEST_F(LedgerLayouts, UnknownSheetGivesTheEngineCode) {
    // Handle 0 names no sheet; both layouts must pass the engine's code on instead of a result of
    // their own.
    EXPECT_EQ(VELMLabelColHdrs(0), engine::BadHandle);
    EXPECT_EQ(VELMdocWelcome(0), engine::BadHandle);
}

}  // namespace
