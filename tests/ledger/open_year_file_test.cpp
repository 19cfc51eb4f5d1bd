#include "ledger/velm_account.h"
#include "ledger/velm_ledger_sheet.h"
#include "ledger_fixture.h"

namespace fs = std::filesystem;

namespace {

struct OpenYearFile : LedgerFixture {
    void account() {
        fs::create_directory(dir / "Books");
        setting("Setup", "YearDir", (dir / "Books").c_str());
        setting("Setup", "Year", "1997");
        setting("Setup", "AccName", "Ann");
        ASSERT_EQ(VELMCreateYearFile(shell.hview, shell, (dir / "Books").string(), "03_", "1997"),
                  0);
    }
};

}  // namespace

TEST_F(OpenYearFile, LoadsTheMonthNamedAndCaptioned) {
    account();
    EXPECT_EQ(VELMOpenYearFile(shell.hview, shell, "03_", "March"), 1);
    EXPECT_EQ(shell.caption, "VELM  -  March  1997");
    EXPECT_TRUE(shell.named);
    EXPECT_TRUE(shell.path.ends_with("/Books/03_1997.vts"))
        << "the folder as given, the name lower-cased";
    EXPECT_EQ(shell.entry(2, 2), "March, 1997 ");
    EXPECT_FALSE(shell.lockMark);
}

TEST_F(OpenYearFile, FailuresLeaveTheWelcomeSheet) {
    host.messageBoxAnswers = {platform::IDOK, platform::IDOK};
    EXPECT_EQ(VELMOpenYearFile(shell.hview, shell, "03_", "March"), 0);
    account();
    EXPECT_EQ(VELMOpenYearFile(shell.hview, shell, "04_", "April"), 0);
    ASSERT_EQ(host.messageBoxes.size(), 2u);
    EXPECT_EQ(host.messageBoxes[0].caption, "Error");
    EXPECT_EQ(host.messageBoxes[0].text,
              "Directory not found, use File | New Account to generate a directory and files.");
    EXPECT_EQ(host.messageBoxes[1].caption, "VELM Error");
    EXPECT_NE(host.messageBoxes[1].text.find((dir / "VELM.ini").string()), std::string::npos)
        << "names the real settings file";
    EXPECT_NE(host.messageBoxes[1].text.find("File | New Account"), std::string::npos);
    EXPECT_EQ(shell.entry(2, 2), "Welcome to...");
    EXPECT_FALSE(shell.named);
}

TEST_F(OpenYearFile, CancelAtTheSavePromptChangesNothing) {
    account();
    engine::SSSETENTRYRC(shell.hview, 5, 2, "typed by the user");
    shell.nameSheet("/elsewhere/mine.vts");
    shell.modified = true;
    shell.cancelNewSheet = true;
    EXPECT_EQ(VELMOpenYearFile(shell.hview, shell, "03_", "March"), 0);
    EXPECT_EQ(shell.entry(5, 2), "typed by the user");
    EXPECT_EQ(shell.path, "/elsewhere/mine.vts");
    EXPECT_TRUE(shell.modified);
    EXPECT_EQ(shell.welcomes, 0);
}
