// The ledger's layouts on a sheet of their own, without the shell.
#include <gtest/gtest.h>

#include "engine/api/sheet_registry.h"
#include "engine/model/sheet.h"
#include "engine/result_codes.h"
#include "ledger/velm_api.h"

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
    const int widths[6] = {2288, 6370, 2288, 3202, 3202, 3202};
    // Sheet columns count from 1 and the arrays from 0, hence col - 1.
    for (int col = 1; col <= 6; ++col) {
        EXPECT_EQ(sheet().colText(col), headings[col - 1]) << col;
        EXPECT_EQ(sheet().colWidth(col), widths[col - 1]) << col;
    }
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
