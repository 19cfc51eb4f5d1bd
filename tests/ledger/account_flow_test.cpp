#include <sys/stat.h>

#include "ledger/velm_account.h"
#include "ledger/velm_business_use.h"
#include "ledger/velm_names.h"
#include "ledger/velm_settings.h"
#include "ledger_fixture.h"

namespace fs = std::filesystem;
using namespace platform;

namespace {

struct AccountFlow : WindowFixture {
    void SetUp() override {
        WindowFixture::SetUp();
        setting("Setup", "AppDir", dir.c_str());
        setting("Setup", "YearDir", "/old/yr1996");
        setting("Setup", "Year", "1996");
    }
    // The dialog in front when the next wait comes: its OK button is clicked.
    void clickOk() {
        host.steps.push_back([this] { input::click(host.lastDialog->ChildWithId(1)); });
    }
    int fileCount(const fs::path& folder) {
        int n = 0;
        for (auto& e : fs::directory_iterator(folder)) n += e.is_regular_file();
        return n;
    }
};

}  // namespace

TEST_F(AccountFlow, CancelledOrFailedCreationKeepsTheCurrentAccount) {
    struct Case {
        const char* what;
        int answer;             // to "Create Files?"
        bool folderInTheWay;    // a case variant of the folder exists
        bool cancelSavePrompt;  // the user's changed sheet, save prompt cancelled
    } cases[] = {{"question cancelled", IDCANCEL, false, false},
                 {"folder exists in another case", IDOK, true, false},
                 {"save prompt cancelled", IDOK, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.messageBoxes.clear();
        fs::remove_all(dir / "VELM");
        if (c.folderInTheWay) fs::create_directories(dir / "VELM" / "YR1997");
        shell.modified = c.cancelSavePrompt;
        shell.cancelNewSheet = c.cancelSavePrompt;
        clickOk();
        host.messageBoxAnswers = {IDOK, c.answer, IDOK};
        VELMNewAccountSetup(shell.hview, shell);
        EXPECT_EQ(VELMReadSetting("Setup", "YearDir", "?"), "/old/yr1996");
        EXPECT_EQ(VELMReadSetting("Setup", "Year", "?"), "1996");
        EXPECT_EQ(VELMReadSetting("Setup", "AccName", "missing"), "missing");
        EXPECT_FALSE(fs::exists(dir / "VELM" / "yr1997")) << "no sibling that differs only in case";
        if (c.folderInTheWay) {
            EXPECT_EQ(fileCount(dir / "VELM" / "YR1997"), 0);
            EXPECT_EQ(host.messageBoxes.back().caption, "VELM Error");
        }
        host.messageBoxAnswers.clear();
    }
}

TEST_F(AccountFlow, NewAccountMakesTheFolderAndItsFiles) {
    clickOk();
    host.messageBoxAnswers = {IDOK, IDOK, IDOK};
    VELMNewAccountSetup(shell.hview, shell);
    ASSERT_EQ(host.messageBoxes.size(), 3u);
    EXPECT_EQ(host.messageBoxes[1].caption, "Create Files?");
    EXPECT_EQ(host.messageBoxes[1].text,
              "A '" + dir.string() +
                  "/VELM/yr1997' directory and associated files are about to be created.  This "
                  "will initially require 45KB of disk space.  Is it OK to proceed?");
    EXPECT_EQ(host.messageBoxes[2].caption, "VELM Reminder");
    EXPECT_EQ(fileCount(dir / "VELM" / "yr1997"), 17) << "in ~/VELM, made for it";
    EXPECT_EQ(VELMReadSetting("Setup", "Year", "?"), "1997");
    EXPECT_EQ(shell.welcomes, 1);
    EXPECT_FALSE(shell.named);
}

TEST_F(AccountFlow, OpenAccountTakesNameYearAndBusinessUseFromTheSheet) {
    const fs::path account = dir / "Books" / "yr1995";
    fs::create_directories(account);
    setting("Setup", "AccName", "Old Shop");
    setting("Setup", "Year", "1995");
    ASSERT_TRUE(VELMCreateAccountFiles(shell.hview, shell, account.string(), "1995").empty());
    setting("Setup", "Year", "1996");
    setting("BusinessUse", "Vehicle", "55");

    fs::current_path(account);
    clickOk();
    VELMOpenAccount(shell.hview, shell);
    EXPECT_TRUE(host.messageBoxes.empty());
    EXPECT_EQ(VELMReadSetting("Setup", "YearDir", "?"), account.string());
    EXPECT_EQ(VELMReadSetting("Setup", "Year", "?"), "1995") << "without the blank of B2";
    EXPECT_EQ(VELMReadSetting("Setup", "AccName", "?"), "Old Shop");
    EXPECT_EQ(VELMReadSetting("BusinessUse", "Vehicle", "?"), "100");
    EXPECT_EQ(VELMReadSetting("BusinessUse", "RBtpercent", "?"), "1");
    EXPECT_EQ(VELMReadSetting("BusinessUse", "RBtsubtract", "?"), "0");
    EXPECT_TRUE(shell.lockMark);
    struct stat st {};
    ::stat((account / "use.vts").c_str(), &st);
    EXPECT_EQ(st.st_mode & 0222, 0u) << "use.vts is read-only again";
}

TEST_F(AccountFlow, OpenAccountRefusesAYearThatCannotNameFiles) {
    const fs::path account = dir / "odd";
    fs::create_directories(account);
    engine::SSSETENTRYRC(shell.hview, 2, 2, "96/97 ");
    ASSERT_EQ(engine::SSWRITE(shell.hview, (account / "use.vts").c_str(), 1), 0);
    fs::current_path(account);
    clickOk();
    host.messageBoxAnswers = {IDOK};
    VELMOpenAccount(shell.hview, shell);
    ASSERT_EQ(host.messageBoxes.size(), 1u);
    EXPECT_TRUE(host.messageBoxes[0].text.starts_with("Directory problem.  Could not read '"));
    EXPECT_EQ(VELMReadSetting("Setup", "Year", "?"), "1996");
    EXPECT_EQ(VELMReadSetting("Setup", "YearDir", "?"), "/old/yr1996");
}

TEST_F(AccountFlow, BusinessUseChangeThatCannotSaveUseVtsKeepsTheSettings) {
    const fs::path account = dir / "acc";
    fs::create_directories(account);
    setting("Setup", "AccName", "Ann");
    ASSERT_TRUE(VELMCreateAccountFiles(shell.hview, shell, account.string(), "1996").empty());
    setting("Setup", "YearDir", account.c_str());
    setting("BusinessUse", "Vehicle", "55");
    host.steps.push_back([this] {
        input::post(MsgType::SetText, host.lastDialog->ChildWithId(3202)->GetHandle(), -1, "80");
        input::click(host.lastDialog->ChildWithId(1));
    });
    shell.failSave = true;  // the disk is full
    host.messageBoxAnswers = {IDOK};
    VELMRecordBusinessUse(shell.hview, shell);
    ASSERT_EQ(host.messageBoxes.size(), 1u);
    EXPECT_EQ(host.messageBoxes[0].caption, "Business Use");
    EXPECT_TRUE(host.messageBoxes[0].text.starts_with("The business-use values were not changed"))
        << host.messageBoxes[0].text;
    EXPECT_EQ(VELMReadSetting("BusinessUse", "Vehicle", "?"), "55") << "put back";
    EXPECT_STREQ(dPBUx.vehicle, "55");
    struct stat st {};
    ::stat((account / "use.vts").c_str(), &st);
    EXPECT_EQ(st.st_mode & 0222, 0u) << "use.vts is read-only again";

    shell.failSave = false;
    host.messageBoxes.clear();
    host.steps.push_back([this] {
        input::post(MsgType::SetText, host.lastDialog->ChildWithId(3202)->GetHandle(), -1, "80");
        input::click(host.lastDialog->ChildWithId(1));
    });
    VELMRecordBusinessUse(shell.hview, shell);
    EXPECT_TRUE(host.messageBoxes.empty());
    EXPECT_EQ(VELMReadSetting("BusinessUse", "Vehicle", "?"), "80");
    ::stat((account / "use.vts").c_str(), &st);
    EXPECT_EQ(st.st_mode & 0222, 0u);
}

// A folder that exists is named before the question; nothing is asked or
// written then.
TEST_F(AccountFlow, NewAccountSaysFirstThatTheFolderExists) {
    fs::create_directories(dir / "VELM" / "yr1997");
    clickOk();
    host.messageBoxAnswers = {IDOK, IDOK};
    VELMNewAccountSetup(shell.hview, shell);
    EXPECT_EQ(captions(), (std::vector<std::string>{"File Not Found", "VELM Error"}));
    EXPECT_EQ(host.messageBoxes.back().text,
              "The directory '" + (dir / "VELM" / "yr1997").string() +
                  "' already exists.  Choose another directory for the new account, or open that "
                  "one with File | Open Account.");
    EXPECT_EQ(fileCount(dir / "VELM" / "yr1997"), 0);
    EXPECT_EQ(VELMReadSetting("Setup", "YearDir", "?"), "/old/yr1996");
}

// A folder that may not be written in is named before the question too.
TEST_F(AccountFlow, NewAccountSaysFirstThatTheFolderCannotBeMade) {
    if (::geteuid() == 0) GTEST_SKIP() << "root may write anywhere";
    fs::create_directories(dir / "VELM");
    fs::permissions(dir / "VELM", fs::perms::owner_read | fs::perms::owner_exec);
    clickOk();
    host.messageBoxAnswers = {IDOK, IDOK};
    VELMNewAccountSetup(shell.hview, shell);
    EXPECT_EQ(captions(), (std::vector<std::string>{"File Not Found", "VELM Error"}));
    EXPECT_NE(host.messageBoxes.back().text.find("may not be written to"), std::string::npos);
}

// A run that ends while "Create Files?" is up leaves the settings as they were.
TEST_F(AccountFlow, NothingIsWrittenBeforeTheUserConfirms) {
    clickOk();
    host.messageBoxAnswers = {IDOK};  // the program-file warning; the question stays open
    EXPECT_THROW(VELMNewAccountSetup(shell.hview, shell), platform::RunAborted);
    EXPECT_EQ(host.messageBoxes.back().caption, "Create Files?");
    EXPECT_EQ(VELMReadSetting("Setup", "YearDir", "?"), "/old/yr1996");
    EXPECT_EQ(VELMReadSetting("Setup", "Year", "?"), "1996");
    EXPECT_EQ(VELMReadSetting("Setup", "AccName", "missing"), "missing");
}
