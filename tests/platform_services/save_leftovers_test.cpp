#include "platform/services/save_leftovers.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/services/atomic_file.h"
#include "test_dir.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Sets the modification time `seconds` into the past.
void age(const std::string& path, int seconds) {
    timespec times[2];
    clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= seconds;
    times[1] = times[0];
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

// The id of a process that has ended.
pid_t endedProcess() {
    pid_t pid = fork();
    if (pid == 0) _exit(0);
    waitpid(pid, nullptr, 0);
    return pid;
}

constexpr int kHoursAgo = 2 * 3600;

TEST(SaveLeftovers, TheNextSaveRemovesTemporariesOfKilledSaves) {
    TempDir dir;
    const std::string sheet = dir / "book.vts";
    writeWholeFile(sheet, "old");
    const std::string ended = std::to_string(endedProcess());
    const std::string living = std::to_string(getpid());
    struct Case {
        std::string name;
        int ageSeconds;
        bool removed;
    };
    const Case cases[] = {
        {".book.vts.tmp" + ended + "_0", 0, true},           // its save was killed
        {".book.vts.tmp" + living + "_7", kHoursAgo, true},  // older than this run
        {".book.vts.tmp" + living + "_8", 0, false},         // may be a save going on
        {".book.vts.tmp" + ended + "_x", kHoursAgo, false},  // not a save's name
        {".book.vts.tmp_1", kHoursAgo, false},
        {".other.vts.tmp" + ended + "_0", kHoursAgo, false},  // another file's save
        {"book.vts.tmp" + ended + "_0", kHoursAgo, false},
    };
    for (const Case& c : cases) {
        writeWholeFile(dir / c.name, "half");
        if (c.ageSeconds) age(dir / c.name, c.ageSeconds);
    }
    fs::create_directory(dir / (".book.vts.tmp" + ended + "_1"));  // only files are removed

    ASSERT_TRUE(writeFileAtomically(sheet, "new").ok());
    EXPECT_EQ(readWholeFile(sheet), "new");
    for (const Case& c : cases) EXPECT_EQ(!fs::exists(dir / c.name), c.removed) << c.name;
    EXPECT_TRUE(fs::is_directory(dir / (".book.vts.tmp" + ended + "_1")));
}

TEST(SaveLeftovers, OldWorkbookScratchFoldersAreRemoved) {
    TempDir tmp;
    auto folder = [&](const std::string& name, int folderAge, int fileAge) {
        fs::create_directory(tmp / name);
        writeWholeFile(tmp / (name + "/sheet.xlsx"), "PK");
        if (fileAge) age(tmp / (name + "/sheet.xlsx"), fileAge);
        if (folderAge) age(tmp / name, folderAge);
    };
    folder("velm-xlsx-killed", kHoursAgo, kHoursAgo);
    folder("velm-xlsx-recent", 0, 0);           // a save may be writing it
    folder("velm-xlsx-writing", kHoursAgo, 0);  // its file is still growing
    folder("velm-xlsx-lately", 60, 60);         // another program's, maybe
    folder("other-killed", kHoursAgo, kHoursAgo);
    writeWholeFile(tmp / "velm-xlsx-plain", "not a folder");
    age(tmp / "velm-xlsx-plain", kHoursAgo);
    fs::create_directory_symlink(tmp / "other-killed", tmp / "velm-xlsx-link");
    age(tmp / "velm-xlsx-link", kHoursAgo);

    removeWorkbookScratchLeftovers(tmp.path());

    EXPECT_FALSE(fs::exists(tmp / "velm-xlsx-killed"));
    for (const char* kept : {"velm-xlsx-recent", "velm-xlsx-writing", "velm-xlsx-lately",
                             "other-killed", "velm-xlsx-plain"})
        EXPECT_TRUE(fs::exists(tmp / kept)) << kept;
    EXPECT_TRUE(fs::is_symlink(tmp / "velm-xlsx-link"));
    EXPECT_TRUE(fs::exists(tmp / "other-killed/sheet.xlsx"));  // not followed
}

TEST(SaveLeftovers, OtherUsersFilesAreLeftAlone) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can make files of another user";
    TempDir dir;
    const std::string theirs = dir / (".book.vts.tmp" + std::to_string(endedProcess()) + "_0");
    writeWholeFile(theirs, "half");
    ASSERT_EQ(chown(theirs.c_str(), 4242, 4242), 0);
    fs::create_directory(dir / "velm-xlsx-theirs");
    ASSERT_EQ(chown((dir / "velm-xlsx-theirs").c_str(), 4242, 4242), 0);
    age(dir / "velm-xlsx-theirs", kHoursAgo);

    ASSERT_TRUE(writeFileAtomically(dir / "book.vts", "new").ok());
    removeWorkbookScratchLeftovers(dir.path());
    EXPECT_TRUE(fs::exists(theirs));
    EXPECT_TRUE(fs::exists(dir / "velm-xlsx-theirs"));
}

}  // namespace
