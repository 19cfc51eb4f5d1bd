#include <unistd.h>

#include <ctime>
#include <fstream>

#include "ledger/velm_book_locks.h"
#include "ledger_fixture.h"
#include "platform/services/lock_file.h"

namespace fs = std::filesystem;

namespace {

// A lock of another program that is still running (our parent).
void heldByAnother(const std::string& lock) {
    std::ofstream(lock) << "host=" << platform::thisProcess().host << "\npid=" << getppid()
                        << "\nuser=bob\ntime=" << std::time(nullptr) << "\n";
}

struct BookLocksTest : LedgerFixture {
    std::string sheet;
    void SetUp() override {
        LedgerFixture::SetUp();
        sheet = (dir / "book.vts").string();
        std::ofstream(sheet) << "x";
    }
};

}  // namespace

TEST_F(BookLocksTest, APlainSheetIsLockedWhileOpenAndReleasedAfter) {
    BookLocks locks;
    ASSERT_TRUE(locks.holdSheet(nullptr, sheet));
    EXPECT_EQ(platform::inspectLock(sheet + ".lock").state, platform::LockState::Ours);
    EXPECT_TRUE(locks.mayWrite(nullptr, sheet));
    locks.releaseSheet();
    EXPECT_FALSE(fs::exists(sheet + ".lock"));
    EXPECT_TRUE(host.messageBoxes.empty());
}

TEST_F(BookLocksTest, ASheetAnotherProgramHoldsOpensReadOnlyOrNotAtAll) {
    heldByAnother(sheet + ".lock");
    BookLocks locks;
    host.messageBoxAnswers = {platform::IDCANCEL, platform::IDOK, platform::IDOK};
    EXPECT_FALSE(locks.holdSheet(nullptr, sheet));
    ASSERT_TRUE(locks.holdSheet(nullptr, sheet));
    EXPECT_EQ(captions(), (std::vector<std::string>{"In Use", "In Use"}));
    EXPECT_NE(host.messageBoxes[0].text.find("is in use by bob on "), std::string::npos);
    EXPECT_TRUE(locks.isReadOnly(sheet));
    EXPECT_FALSE(locks.mayWrite(nullptr, sheet));
    EXPECT_EQ(host.messageBoxes.back().caption, "Read-Only");
    // Save As onto it is refused too; another name is fine.
    host.messageBoxAnswers = {platform::IDOK};
    EXPECT_FALSE(locks.mayTake(nullptr, sheet));
    EXPECT_TRUE(locks.mayTake(nullptr, (dir / "copy.vts").string()));
}

TEST_F(BookLocksTest, ASheetInAnAccountAnotherProgramHasCurrentAsks) {
    heldByAnother((dir / "velm.lock").string());
    BookLocks locks;
    host.messageBoxAnswers = {platform::IDOK};
    ASSERT_TRUE(locks.holdSheet(nullptr, sheet));
    EXPECT_NE(host.messageBoxes.at(0).text.find("The account in '"), std::string::npos);
    EXPECT_TRUE(locks.isReadOnly(sheet));
    EXPECT_FALSE(fs::exists(sheet + ".lock"));
}

TEST_F(BookLocksTest, MakingAnotherAccountCurrentGivesUpTheFirst) {
    fs::create_directory(dir / "other");
    BookLocks locks;
    ASSERT_TRUE(locks.holdAccount(nullptr, dir.string()));
    EXPECT_TRUE(fs::exists(dir / "velm.lock"));
    ASSERT_TRUE(locks.holdAccountSheet(nullptr, (dir / "other" / "03_1996.vts").string()));
    EXPECT_FALSE(fs::exists(dir / "velm.lock"));
    EXPECT_TRUE(fs::exists(dir / "other" / "velm.lock"));
    locks.releaseAll();
    EXPECT_FALSE(fs::exists(dir / "other" / "velm.lock"));
}

TEST_F(BookLocksTest, AnAccountSheetAnotherProgramHasOpenAsPlainSheetAsks) {
    heldByAnother(sheet + ".lock");
    BookLocks locks;
    host.messageBoxAnswers = {platform::IDOK};
    ASSERT_TRUE(locks.holdAccountSheet(nullptr, sheet));
    EXPECT_TRUE(locks.isReadOnly(sheet));
    EXPECT_FALSE(locks.isReadOnly((dir / "04_1996.vts").string()));
    EXPECT_TRUE(fs::exists(dir / "velm.lock"));
}
