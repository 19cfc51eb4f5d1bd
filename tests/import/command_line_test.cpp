#include <gtest/gtest.h>

#include <map>

#include "import_fixture.h"
#include "ledger/velm_book_locks.h"
#include "ledger/velm_statement.h"
#include "platform/services/lock_file.h"
#include "shell_command.h"

namespace {
const std::string kProgram = std::string(VELM_BIN_DIR) + "/velm";

struct ImportCommand : ImportFixture {
    std::string account;
    void SetUp() override {
        ImportFixture::SetUp();
        account = makeAccount("books", "2026");
    }
    CommandRun velm(const std::string& args) {
        return runShellCommand("'" + kProgram + "' " + args + " 2>&1");
    }
    static std::string counts(int imported, int duplicates, int possible, int transfers,
                              int outside, int unreadable) {
        return "imported " + std::to_string(imported) + "\nduplicates " +
               std::to_string(duplicates) + "\npossible duplicates " + std::to_string(possible) +
               "\ntransfers " + std::to_string(transfers) + "\noutside the year " +
               std::to_string(outside) + "\nunreadable " + std::to_string(unreadable) + "\n";
    }
    std::string quoted(const std::string& path) { return "'" + path + "'"; }
};
}  // namespace

TEST_F(ImportCommand, ImportsThenFindsTheSameFileImported) {
    CommandRun first = velm("--import " + quoted(fixture("signed.csv")));
    EXPECT_EQ(first.exitCode, 0);
    EXPECT_EQ(first.out, counts(4, 0, 0, 0, 0, 0));
    CommandRun again = velm("--import " + quoted(fixture("signed.csv")));
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_EQ(again.out, counts(0, 4, 0, 0, 0, 0));
}

TEST_F(ImportCommand, AnOverlapAndAHandTypedRow) {
    EXPECT_EQ(velm("--import " + quoted(fixture("bank.qif"))).out, counts(2, 0, 0, 1, 0, 0));
    // A later download repeats the water bill, has a new row, and a row the
    // user typed by hand already (1/20/2026, 75.00).
    {
        SheetOnDisk january(account + "/01_2026.vts");
        engine::SSSETENTRYRC(january.h, 6, 1, "1/20/2026");  // above the TOTAL row
        engine::SSSETENTRYRC(january.h, 6, 2, "Printer repair");
        engine::SSSETNUMBERRC(january.h, 6, 4, 75);
        ASSERT_EQ(engine::SSWRITE(january.h, (account + "/01_2026.vts").c_str(), 1), 0);
    }
    const std::string later = (dir / "later.qif").string();
    write(later,
          "!Type:Bank\nD1/5'26\nT-45.00\nPCity Water\nMJanuary bill\nN1001\n^\n"
          "D1/22'26\nT-75.00\nPFixit Shop\n^\nD1/25'26\nT-9.99\nPBooks\n^\n");
    CommandRun run = velm("--import " + quoted(later));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, counts(1, 1, 1, 0, 0, 0));
    EXPECT_EQ(velm("--import " + quoted(later) + " --include-possible").out,
              counts(1, 2, 1, 0, 0, 0));
    EXPECT_EQ(velm("--import " + quoted(later)).out, counts(0, 3, 0, 0, 0, 0));
}

TEST_F(ImportCommand, UnreadableRowsAreCountedAndNamed) {
    CommandRun run = velm("--import " + quoted(fixture("bad_rows.csv")));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, counts(4, 0, 0, 0, 0, 2) +
                           "line 3: the amount is not a number: \"abc\"\n"
                           "line 4: the date 2/30/2026 does not exist\n"
                           "line 5: description cut to 254 characters\n");
}

TEST_F(ImportCommand, AFileItCannotReadWritesNothing) {
    const std::string before = read(account + "/01_2026.vts");
    struct Case {
        std::string file, message;
    } cases[] = {
        {fixture("letter.txt"), "it is not a bank or card statement (OFX, QFX, QIF or CSV)"},
        {fixture("cut.ofx"), "it ends before its closing </OFX> tag (the file is cut short)"},
        {fixture("noheader.csv"),
         "its columns are not known (no Date, Description and Amount in its first line) and no "
         "layout is named"},
        {(dir / "none.csv").string(), "No such file or directory"},
    };
    for (const Case& c : cases) {
        CommandRun run = velm("--import " + quoted(c.file));
        EXPECT_EQ(run.exitCode, 1) << c.file;
        EXPECT_EQ(run.out, "velm: cannot import " + c.file + ": " + c.message + "\n");
    }
    CommandRun open = velm("--import " + quoted(fixture("ambiguous.csv")));
    EXPECT_EQ(open.exitCode, 1);
    EXPECT_EQ(open.out, "velm: cannot import " + fixture("ambiguous.csv") +
                            ": its dates can be read as M/D/Y and D/M/Y; give a saved layout "
                            "that names the order with --layout NAME\n");
    EXPECT_EQ(read(account + "/01_2026.vts"), before);
    EXPECT_FALSE(std::filesystem::exists(account + "/imports.rec"));
}

TEST_F(ImportCommand, AnAccountNamedByItsFolderAndALayoutByItsName) {
    setting("Setup", "YearDir", "/nowhere");
    setting("Import Layout Hardware", "Date", "1");
    setting("Import Layout Hardware", "Description", "2");
    setting("Import Layout Hardware", "Amount", "3");
    setting("Import Layout Hardware", "SkipRows", "0");
    CommandRun run = velm("--import " + quoted(fixture("noheader.csv")) +
                          " --layout Hardware --account " + quoted(account));
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(run.out, counts(2, 0, 0, 0, 0, 0));
    SheetOnDisk march(account + "/03_2026.vts");
    EXPECT_EQ(march.shown(4, 2), "Hardware store");
    CommandRun notAnAccount =
        velm("--import " + quoted(fixture("signed.csv")) + " --account " + quoted(dir.string()));
    EXPECT_EQ(notAnAccount.exitCode, 1);
    EXPECT_EQ(notAnAccount.out, "velm: cannot import into " + dir.string() +
                                    ": it is not an account folder (" + dir.string() +
                                    "/use.vts cannot be read)\n");
}

// The yearly statement of the imported rows agrees with the fixture's
// rows summed here by hand, code by code.
TEST_F(ImportCommand, TheYearlyStatementAfterAnImportAgreesWithTheFile) {
    setting("Import Codes", "phone", "e=tele");
    setting("Import Codes", "rent", "e=rt-f");
    setting("Import Codes", "toner", "e=s/m");
    CommandRun run = velm("--import " + quoted(fixture("year.csv")));
    EXPECT_EQ(run.out, counts(8, 0, 0, 0, 0, 0));
    const std::string script = (dir / "statement.script").string();
    write(script, "menu \"Tools|Yearly Statement|Generate\"\n");
    CommandRun statement = velm("--script " + quoted(script));
    EXPECT_EQ(statement.exitCode, 0) << statement.out;

    std::map<std::string, double> expected = {
        {"e=tele", 60.00 + 61.25}, {"e=rt-f", 800.00 + 800.00}, {"e=s/m", 45.99}};
    SheetOnDisk yearly(account + "/yr.vts");
    for (const StatementCodeRow& row : VELMStatementCodeRows())
        EXPECT_NEAR(yearly.number(row.row, 4), expected[row.code], 0.001) << row.code;
    EXPECT_NEAR(yearly.number(7, 6), 1500.00 + 2250.50, 0.001);
}

// Another VELM with the account open keeps it: the import writes nothing.
TEST_F(ImportCommand, AnAccountInUseElsewhereIsLeftAlone) {
    const std::string lock = BookLocks::accountLockPath(account);
    ASSERT_EQ(platform::writeLock(lock, false), 0);  // this test's process is the other VELM
    CommandRun run = velm("--import " + quoted(fixture("signed.csv")));
    platform::removeLock(lock);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(
        run.out.rfind("velm: cannot import into " + account + ": the account is in use by ", 0), 0u)
        << run.out;
    EXPECT_FALSE(std::filesystem::exists(account + "/imports.rec"));
    EXPECT_EQ(velm("--import " + quoted(fixture("signed.csv"))).out, counts(4, 0, 0, 0, 0, 0));
    EXPECT_FALSE(std::filesystem::exists(lock));  // the import's own lock is gone again
}
