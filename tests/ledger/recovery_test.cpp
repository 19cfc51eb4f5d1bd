#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <fstream>

#include "ledger/velm_recovery.h"
#include "ledger_fixture.h"
#include "platform/services/lock_file.h"

namespace fs = std::filesystem;

namespace {

struct RecoveryTest : LedgerFixture {
    fs::path state;
    void SetUp() override {
        LedgerFixture::SetUp();
        state = dir / "state";
        ::setenv("XDG_STATE_HOME", state.c_str(), 1);
    }
    void TearDown() override {
        ::unsetenv("XDG_STATE_HOME");
        LedgerFixture::TearDown();
    }
    // What a program with process id `pid` left.
    void leave(long pid, bool withCopy, const std::string& caption, bool account) {
        fs::create_directories(state / "velm");
        const std::string stem = (state / "velm" / ("recovery-" + std::to_string(pid))).string();
        std::ofstream(stem + ".note") << "host=" << platform::thisProcess().host << "\npid=" << pid
                                      << "\nuser=ann\ntime=" << std::time(nullptr)
                                      << "\nsheet=/books/yr1996/03_1996.vts\ncaption=" << caption
                                      << "\naccount=" << (account ? 1 : 0) << "\n";
        if (withCopy) std::ofstream(stem + ".vts") << "copy";
    }
};

long goneProcess() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

}  // namespace

TEST_F(RecoveryTest, OnlyWhatProgramsThatAreGoneLeftIsOffered) {
    EXPECT_EQ(VELMRecoveryFolder(), (state / "velm").string());
    const long gone = goneProcess();
    leave(gone, true, "VELM  -  March  1996", true);
    leave(getppid(), true, "VELM - /books/other.vts", false);  // still running
    const long noCopy = goneProcess();
    leave(noCopy, false, "VELM - x", false);
    const std::vector<LeftRecovery> left = VELMLeftRecoveries();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].name, "March 1996");
    EXPECT_EQ(left[0].sheetPath, "/books/yr1996/03_1996.vts");
    EXPECT_TRUE(left[0].account);
    EXPECT_EQ(left[0].time.size(), 5u);  // "14:02"
    EXPECT_FALSE(fs::exists(state / "velm" / ("recovery-" + std::to_string(noCopy) + ".note")));
    VELMRemoveRecovery(left[0]);
    EXPECT_TRUE(VELMLeftRecoveries().empty());
}

TEST_F(RecoveryTest, TheCopyIsWrittenBesideItsNoteAndGoesAtTheEnd) {
    const std::string copy = (state / "velm" / ("recovery-" + std::to_string(getpid()))).string();
    {
        SheetRecovery recovery;
        engine::SSSETENTRYRC(shell.hview, 1, 1, "kept");
        EXPECT_EQ(recovery.keep(shell.hview, "/books/book.vts", "VELM - /books/book.vts", false),
                  "");
        EXPECT_TRUE(fs::exists(copy + ".vts"));
        std::ifstream note(copy + ".note");
        std::string text((std::istreambuf_iterator<char>(note)), {});
        EXPECT_NE(text.find("sheet=/books/book.vts\n"), std::string::npos);
        EXPECT_EQ(platform::inspectLock(copy + ".note").state, platform::LockState::Ours);
    }
    EXPECT_FALSE(fs::exists(copy + ".vts"));
    EXPECT_FALSE(fs::exists(copy + ".note"));
}

TEST_F(RecoveryTest, AFolderThatCannotBeMadeIsSaid) {
    std::ofstream(state.string()) << "a file where the folder should be";
    SheetRecovery recovery;
    EXPECT_NE(recovery.keep(shell.hview, "", "VELM - untitled", false), "");
    EXPECT_FALSE(recovery.kept());
}
