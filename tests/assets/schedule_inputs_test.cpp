// The register and the mileage log as the tax schedule reads them: line 13
// and line 9 agree with the sheets.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/api/engine_calls.h"
#include "engine/api/sheet_registry.h"
#include "ledger/tax_form_table.h"
#include "ledger/tax_schedule.h"
#include "ledger/tax_schedule_inputs.h"
#include "ledger/velm_asset_register.h"
#include "ledger/velm_business_use.h"
#include "ledger/velm_mileage_log.h"
#include "ledger/velm_statement.h"
#include "ledger/velm_tally.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

struct ScheduleInputsTest : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "velm-inputs-XXXXXX").string();
        dir = ::mkdtemp(pattern.data());
        ::setenv("VELM_INI", (dir / "VELM.ini").c_str(), 1);
        // VELM.DEP is found in the program's folder.
        std::ofstream((dir / "VELM.ini").string()) << "[Setup]\nAppDir=" << VELM_BIN_DIR << "\n";
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
        ::unsetenv("VELM_INI");
    }
    const RecoveryTables& tables() {
        static const RecoveryTables t = [] {
            std::string error;
            return VELMLoadRecoveryTablesFrom(std::string(VELM_BIN_DIR) + "/VELM.DEP", error)
                .value_or(RecoveryTables{});
        }();
        return t;
    }
};

void put(SSHandle h, int row, int col, const char* text) {
    ASSERT_EQ(SSSETENTRYRC(h, static_cast<std::int16_t>(row), static_cast<std::int16_t>(col), text),
              0);
}

TEST_F(ScheduleInputsTest, RegisterAndLogGiveLinesNineAndThirteen) {
    // A register of 1996: a printer (240.00) and 200 expensed of a desk of
    // 800 (600 x 14.29 % = 85.74): 325.74 and 200, 525.74 for line 13.
    std::vector<RegisterEntry> entries(2);
    auto asset = [](CalendarDate placed, const char* what, const char* code, double cost) {
        Asset a;
        a.placed = placed;
        a.description = what;
        a.code = code;
        a.cost = cost;
        return a;
    };
    entries[0].asset = asset({1996, 3, 15}, "Printer", "a=5yr", 1200);
    entries[1].asset = asset({1996, 5, 2}, "Desk", "a=7yr", 800);
    entries[1].asset.section179 = 200;
    std::vector<Asset> assets = {entries[0].asset, entries[1].asset};
    const RegisterYear year = VELMDepreciateRegister(assets, 1996, tables());
    EXPECT_DOUBLE_EQ(year.total(), 525.74);
    // The register as generated holds the election; the ledgers hold the
    // rows (March and May), the other months are empty.
    SSHandle h = createSheet();
    ASSERT_EQ(VELMWriteRegisterSheet(h, entries, year, 1996), 0);
    ASSERT_EQ(SSWRITE(h, (dir / "dep.vts").c_str(), 1), 0);
    for (int month = 1; month <= 12; ++month) {
        SSINITTABLE(h);
        if (month == 3) {
            put(h, 4, 1, "3/15/1996");
            put(h, 4, 2, "Printer");
            put(h, 4, 3, "a=5yr");
            put(h, 4, 4, "1200");
        }
        if (month == 5) {
            put(h, 4, 1, "5/2/1996");
            put(h, 4, 2, "Desk");
            put(h, 4, 3, "a=7yr");
            put(h, 4, 4, "800");
        }
        char name[16];
        std::snprintf(name, sizeof name, "%02d_1996.vts", month);
        ASSERT_EQ(SSWRITE(h, (dir / name).c_str(), 1), 0);
    }

    // A log: 100 business miles with 4.00 of tolls, 50 commuting, 50
    // personal, at 31 cents: 31.00 + 4.00 = 35.00 for line 9.
    SSINITTABLE(h);
    ASSERT_EQ(VELMdocMileage(h), 0);
    put(h, 4, 1, "2/1/1996");
    put(h, 4, 7, "100");
    put(h, 4, 8, "business");
    put(h, 4, 9, "4");
    put(h, 5, 1, "2/2/1996");
    put(h, 5, 7, "50");
    put(h, 5, 8, "commuting");
    put(h, 6, 1, "2/3/1996");
    put(h, 6, 7, "50");
    put(h, 6, 8, "personal");
    put(h, kMileageChoiceRow, 12, "yes");
    put(h, kMileagePlacedRow, 12, "'1/15/1996");
    ASSERT_EQ(SSWRITE(h, (dir / "mil.vts").c_str(), 1), 0);
    releaseSheet(h);

    const TaxScheduleInputs inputs = VELMReadTaxScheduleInputs(dir.string(), "1996");
    ASSERT_TRUE(inputs.depreciation);
    EXPECT_DOUBLE_EQ(*inputs.depreciation, 525.74);
    ASSERT_TRUE(inputs.vehicle);
    EXPECT_EQ(inputs.vehicle->placedInService, "1/15/1996");
    EXPECT_DOUBLE_EQ(inputs.vehicle->businessMiles, 100);
    EXPECT_DOUBLE_EQ(inputs.vehicle->commutingMiles, 50);
    EXPECT_DOUBLE_EQ(inputs.vehicle->otherMiles, 50);
    ASSERT_TRUE(inputs.standardMileage);

    const TaxTables taxTables = VELMReadTaxTablesFrom(std::string(VELM_BIN_DIR) + "/VELM.TAX");
    ASSERT_EQ(taxTables.error, "");
    StatementTotals totals;
    const TaxSchedule s = VELMTaxScheduleFigures(
        taxTables, "1996", totals, VELMTallyRates(VELMReadBusinessUseSettings()), 50, inputs);
    EXPECT_DOUBLE_EQ(s.line("9")->amount, 35.00);
    EXPECT_DOUBLE_EQ(s.line("13")->amount, 525.74);
    ASSERT_TRUE(s.vehicle);
    EXPECT_DOUBLE_EQ(s.vehicle->businessMiles, 100);

    // A row typed into June after the last Generate counts as well: a
    // shelf of 100 x 14.29 % = 14.29.
    h = createSheet();
    put(h, 4, 1, "6/1/1996");
    put(h, 4, 2, "Shelf");
    put(h, 4, 3, "a=7yr");
    put(h, 4, 4, "100");
    ASSERT_EQ(SSWRITE(h, (dir / "06_1996.vts").c_str(), 1), 0);
    releaseSheet(h);
    EXPECT_DOUBLE_EQ(*VELMReadTaxScheduleInputs(dir.string(), "1996").depreciation, 540.03);

    // Without the standard rate, line 9 stays with the vehicle codes.
    h = createSheet();
    std::int16_t type = 0;
    SSREAD(h, (dir / "mil.vts").c_str(), &type);
    put(h, kMileageChoiceRow, 12, "no");
    ASSERT_EQ(SSWRITE(h, (dir / "mil.vts").c_str(), 1), 0);
    releaseSheet(h);
    EXPECT_FALSE(VELMReadTaxScheduleInputs(dir.string(), "1996").standardMileage);

    // No day written into the log: the register's listed property gives it.
    h = createSheet();
    SSREAD(h, (dir / "mil.vts").c_str(), &type);
    put(h, kMileagePlacedRow, 12, "");
    ASSERT_EQ(SSWRITE(h, (dir / "mil.vts").c_str(), 1), 0);
    SSINITTABLE(h);
    put(h, 4, 1, "8/20/1996");
    put(h, 4, 2, "Van");
    put(h, 4, 3, "a=list");
    put(h, 4, 4, "9000");
    ASSERT_EQ(SSWRITE(h, (dir / "08_1996.vts").c_str(), 1), 0);
    releaseSheet(h);
    EXPECT_EQ(VELMReadTaxScheduleInputs(dir.string(), "1996").vehicle->placedInService,
              "8/20/1996");
}

TEST_F(ScheduleInputsTest, AnAccountWithNeither) {
    const TaxScheduleInputs inputs = VELMReadTaxScheduleInputs(dir.string(), "1996");
    EXPECT_FALSE(inputs.depreciation);
    EXPECT_FALSE(inputs.vehicle);
    EXPECT_FALSE(inputs.standardMileage);
}

}  // namespace
