/*
 * Creates the files of a new 1997 account and compares two of them with what the vts program's cat
 * command prints. The fixture writes the settings and makes the files; the tests then run the
 * program as a separate process, so the files must already be complete on disk.
 */
#include <cstdio>

#include "ledger/velm_account.h"
#include "ledger_fixture.h"

namespace {

// Runs the command through the shell in single quotes, so neither path may contain one. Error
// output is merged into the result and therefore shows up in a failed comparison; the exit status
// is not looked at. If the process cannot be started, the result is empty.
std::string vtsCat(const std::filesystem::path& file) {
    std::string command = std::string("'") + VELM_VTS_PATH + "' cat '" + file.string() + "' 2>&1";
    std::string out;
    if (FILE* p = ::popen(command.c_str(), "r")) {
        char buf[4096];
        while (std::size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
        ::pclose(p);
    }
    return out;
}

// The settings are written before the files are made, because the account name ends up in cell B1.
// The directory has to exist first as well, and an empty result from VELMCreateAccountFiles means
// it reported no problem.
struct FreshAccount : LedgerFixture {
    std::filesystem::path account;
    void SetUp() override {
        LedgerFixture::SetUp();
        setting("Setup", "AccName", "1997 yearly business account");
        setting("Setup", "Year", "1997");
        account = dir / "yr1997";
        std::filesystem::create_directory(account);
        ASSERT_TRUE(VELMCreateAccountFiles(shell.hview, shell, account.string(), "1997").empty());
    }
};

}  // namespace

TEST_F(FreshAccount, MonthLedgerAsVtsCatShowsIt) {
    EXPECT_EQ(vtsCat(account / "03_1997.vts"),
              "B1\t1997 yearly business account\t1997 yearly business account\n"
              "B2\tMarch, 1997 \tMarch, 1997 \n"
              "B3\tStatus: new\tStatus: new\n");
}

TEST_F(FreshAccount, BusinessUseSheetAsVtsCatShowsIt) {
    // The two texts on a line can differ: B2 has a space after 1997 in the first and none in the
    // second, while the month title in the other test keeps its space in both.
    EXPECT_EQ(vtsCat(account / "use.vts"),
              "B1\t1997 yearly business account\t1997 yearly business account\n"
              "B2\t1997 \t1997\n"
              "B3\tStatus: new\tStatus: new\n"
              "B5\tPartial Business Use\tPartial Business Use\n"
              "E5\tPercent\tPercent\n"
              "B7\tVehicle\tVehicle\n"
              "E7\t100\t100\n"
              "B8\tOffice\tOffice\n"
              "E8\t100\t100\n"
              "B10\tUse Telephone Percent\tUse Telephone Percent\n"
              "E10\tyes\tyes\n"
              "B11\tTelephone Percent\tTelephone Percent\n"
              "E11\t100\t100\n"
              "B12\tUse Telephone Subtraction\tUse Telephone Subtraction\n"
              "E12\tno\tno\n"
              "B13\tTelephone Subtract\tTelephone Subtract\n"
              "E13\t0\t0\n"
              "B15\tOther Utilities\tOther Utilities\n"
              "E15\t100\t100\n"
              "B16\tAll Other Property\tAll Other Property\n"
              "E16\t100\t100\n");
}
