#include <sys/stat.h>

#include <algorithm>
#include <fstream>

#include "ledger/velm_account.h"
#include "ledger/velm_ledger_sheet.h"
#include "ledger/velm_lock.h"
#include "ledger_fixture.h"
#include "platform/services/file_system.h"

namespace fs = std::filesystem;

namespace {

struct AccountFiles : LedgerFixture {
    fs::path account;
    void SetUp() override {
        LedgerFixture::SetUp();
        setting("Setup", "AccName", "Ann's Shop");
        setting("Setup", "Year", "1997");
        account = dir / "yr1997";
        fs::create_directory(account);
    }
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (auto& e : fs::directory_iterator(account)) names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
    bool ownerMayWrite(const std::string& name) const {
        struct stat st {};
        ::stat((account / name).c_str(), &st);
        return st.st_mode & S_IWUSR;
    }
};

}  // namespace

TEST_F(AccountFiles, SeventeenFilesFiveOfThemReadOnly) {
    EXPECT_TRUE(VELMCreateAccountFiles(shell.hview, shell, account.string(), "1997").empty());
    const std::vector<std::string> expected = {
        "01_1997.vts", "02_1997.vts", "03_1997.vts", "04_1997.vts", "05_1997.vts", "06_1997.vts",
        "07_1997.vts", "08_1997.vts", "09_1997.vts", "10_1997.vts", "11_1997.vts", "12_1997.vts",
        "bal.vts",     "grp.vts",     "per.vts",     "use.vts",     "yr.vts"};
    EXPECT_EQ(files(), expected);
    for (const auto& name : expected) {
        const bool locked = name.find('_') == std::string::npos;
        EXPECT_EQ(ownerMayWrite(name), !locked) << name;
    }
    EXPECT_TRUE(shell.reported.empty());
}

TEST_F(AccountFiles, AMonthLedgerHoldsOnlyItsTitleRows) {
    ASSERT_EQ(VELMCreateYearFile(shell.hview, shell, account.string(), "03_", "1997"), 0);
    std::int16_t type = 0;
    ASSERT_EQ(engine::SSREAD(shell.hview, (account / "03_1997.vts").c_str(), &type), 0);
    EXPECT_EQ(shell.entry(1, 2), "Ann's Shop");
    EXPECT_EQ(shell.entry(2, 2), "March, 1997 ");
    EXPECT_EQ(shell.entry(3, 2), "Status: new");
    std::int16_t lastRow = 0, lastCol = 0;
    engine::SSGETLASTROW(shell.hview, &lastRow);
    engine::SSGETLASTCOL(shell.hview, &lastCol);
    EXPECT_EQ(lastRow, 3);
    EXPECT_EQ(lastCol, 2);

    ASSERT_EQ(VELMCreateYearFile(shell.hview, shell, account.string(), "use", "1997"), 0);
    ASSERT_EQ(engine::SSREAD(shell.hview, (account / "use.vts").c_str(), &type), 0);
    EXPECT_EQ(shell.entry(2, 2), "1997 ") << "no month for the business-use sheet";
}

TEST_F(AccountFiles, AFileThatCannotBeWrittenIsNamedAndTheOthersAreMade) {
    fs::create_directory(account / "04_1997.vts");  // a folder in the way
    auto missed = VELMCreateAccountFiles(shell.hview, shell, account.string(), "1997");
    EXPECT_EQ(missed, std::vector<std::string>{"04_1997.vts"});
    EXPECT_TRUE(fs::exists(account / "12_1997.vts"));
    EXPECT_TRUE(fs::exists(account / "grp.vts"));
    EXPECT_FALSE(shell.reported.empty()) << "the engine's failure is reported";
}

TEST_F(AccountFiles, ALockedFileRefusesEverySaveUntilUnlocked) {
    ASSERT_EQ(VELMCreateYearFile(shell.hview, shell, account.string(), "use", "1997"), 0);
    const std::string path = (account / "use.vts").string();
    std::int16_t type = 0;
    engine::SSREAD(shell.hview, path.c_str(), &type);
    shell.nameSheet(path);
    ASSERT_TRUE(VELMLockFile(shell.hview, shell));
    EXPECT_TRUE(shell.lockMark);
    EXPECT_FALSE(ownerMayWrite("use.vts"));
    // Also when we may write anyway (root): the file's own mode decides.
    EXPECT_NE(engine::SSWRITE(shell.hview, path.c_str(), 1), 0);

    ASSERT_TRUE(VELMUnLockFile(shell.hview, shell));
    EXPECT_FALSE(shell.lockMark);
    EXPECT_TRUE(ownerMayWrite("use.vts"));
    EXPECT_EQ(engine::SSSETENTRYRC(shell.hview, 20, 1, "x"), 0);
    EXPECT_EQ(engine::SSWRITE(shell.hview, path.c_str(), 1), 0);
}

TEST_F(AccountFiles, UnlockingAMissingFileIsReportedAndStops) {
    shell.nameSheet((account / "gone.vts").string());
    host.messageBoxAnswers.push_back(platform::IDOK);
    EXPECT_FALSE(VELMUnLockFile(shell.hview, shell));
    ASSERT_EQ(host.messageBoxes.size(), 1u);
    EXPECT_NE(host.messageBoxes[0].text.find("gone.vts"), std::string::npos);
    EXPECT_NE(host.messageBoxes[0].text.find("writable"), std::string::npos);
}
