// An operation reads the account from the settings once, at its start: a
// change of the settings while it runs leaves it on the books it began
// with, and the next operation takes the account the settings name then.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "ledger/velm_statement.h"
#include "ledger_fixture.h"

namespace fs = std::filesystem;

namespace {

// A shell whose first save runs `onFirstSave` before saving.
struct SwitchingShell : MemoryShell {
    std::function<void()> onFirstSave;
    bool saveSheet() override {
        if (onFirstSave) std::exchange(onFirstSave, nullptr)();
        return MemoryShell::saveSheet();
    }
};

struct AccountPerOperation : LedgerFixture {
    fs::path a, b;
    void SetUp() override {
        LedgerFixture::SetUp();
        a = dir / "a" / "yr1996";
        b = dir / "b" / "yr1996";
        for (const fs::path& account : {a, b}) {
            fs::create_directories(account.parent_path());
            fs::copy(fs::path(VELM_SOURCE_DIR) / "tests/scenario_accounts/account_1996/yr1996",
                     account);
            for (auto& e : fs::directory_iterator(account))
                fs::permissions(e.path(), fs::perms::owner_read | fs::perms::owner_write);
        }
        debitInMarch(a, 100);
        debitInMarch(b, 7);
        setting("Setup", "YearDir", a.c_str());
        setting("Setup", "Year", "1996");
    }
    static void debitInMarch(const fs::path& account, double debit) {
        const std::string path = (account / "03_1996.vts").string();
        engine::SSHandle h = engine::createSheet();
        std::int16_t type = 0;
        ASSERT_EQ(engine::SSREAD(h, path.c_str(), &type), 0);
        engine::SSSETENTRYRC(h, 5, 1, "3/4/1996");
        engine::SSSETENTRYRC(h, 5, 3, "e=ad");
        engine::SSSETNUMBERRC(h, 5, 4, debit);
        ASSERT_EQ(engine::SSWRITE(h, path.c_str(), 1), 0);
        engine::releaseSheet(h);
    }
    // D26 of the account's yearly statement: the e=ad debits.
    static double advertising(const fs::path& account) {
        engine::SSHandle h = engine::createSheet();
        std::int16_t type = 0;
        engine::SSREAD(h, (account / "yr.vts").c_str(), &type);
        double value = 0;
        engine::SSGETNUMBERRC(h, 26, 4, &value);
        engine::releaseSheet(h);
        return value;
    }
};

TEST_F(AccountPerOperation, AStatementKeepsTheAccountItBeganWithTheNextTakesTheNewOne) {
    SwitchingShell switching;
    // Another program names account b once January is saved.
    switching.onFirstSave = [&] { setting("Setup", "YearDir", b.c_str()); };
    ASSERT_EQ(VELMYearStatement(switching.hview, switching), 1);
    EXPECT_EQ(switching.path, (a / "yr.vts").string());
    EXPECT_EQ(advertising(a), 100) << "every month of a, none of b";
    EXPECT_EQ(advertising(b), 0) << "b's statement not written";

    ASSERT_EQ(VELMYearStatement(switching.hview, switching), 1);
    EXPECT_EQ(switching.path, (b / "yr.vts").string());
    EXPECT_EQ(advertising(b), 7);
    EXPECT_EQ(advertising(a), 100);
}

}  // namespace
