#include "platform/services/lock_file.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>

#include "platform/services/file_stamp.h"
#include "test_dir.h"

using namespace platform;

namespace {

// A lock file as another program would leave it.
void writeHolder(const std::string& path, const std::string& host, long pid, long long time) {
    writeWholeFile(path, "host=" + host + "\npid=" + std::to_string(pid) +
                             "\nuser=ann\ntime=" + std::to_string(time) + "\n");
}

// The id of a process that has ended (and been reaped).
long goneProcess() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

}  // namespace

TEST(LockFile, WrittenOnceNamesThisProcessAndGoesAwayOnlyForItsWriter) {
    TempDir dir;
    const std::string lock = dir / "velm.lock";
    EXPECT_EQ(inspectLock(lock).state, LockState::Free);
    ASSERT_EQ(writeLock(lock, false), 0);
    const LockInspection mine = inspectLock(lock);
    EXPECT_EQ(mine.state, LockState::Ours);
    EXPECT_EQ(mine.holder.pid, static_cast<long>(getpid()));
    EXPECT_EQ(mine.holder.host, thisProcess().host);
    EXPECT_FALSE(mine.holder.user.empty());
    EXPECT_GT(mine.holder.time, 0);
    EXPECT_EQ(writeLock(lock, false), EEXIST);  // a second writer is refused
    removeLock(lock);
    EXPECT_EQ(inspectLock(lock).state, LockState::Free);

    writeHolder(lock, thisProcess().host, getppid(), std::time(nullptr));
    removeLock(lock);  // not ours: kept
    EXPECT_EQ(inspectLock(lock).state, LockState::Held);
}

TEST(LockFile, StaleWhenItsProcessIsGoneOrAForeignLockIsOld) {
    TempDir dir;
    const std::string lock = dir / "velm.lock";
    const std::string host = thisProcess().host;
    const long long now = std::time(nullptr);
    struct Case {
        std::string host;
        long pid;
        long long age;
        LockState state;
    } cases[] = {
        {host, static_cast<long>(getppid()), 0, LockState::Held},
        {host, goneProcess(), 0, LockState::Stale},
        {host, static_cast<long>(getppid()), 3 * 86400, LockState::Held},  // alive counts, not age
        {"elsewhere", 1, 3600, LockState::Held},
        {"elsewhere", 1, 86400 + 60, LockState::Stale},
    };
    for (const Case& c : cases) {
        writeHolder(lock, c.host, c.pid, now - c.age);
        EXPECT_EQ(inspectLock(lock).state, c.state) << c.host << " " << c.pid << " " << c.age;
    }
    writeWholeFile(lock, "garbage");
    EXPECT_EQ(inspectLock(lock).state, LockState::Stale);
    ASSERT_EQ(writeLock(lock, true), 0);  // taken over
    EXPECT_EQ(inspectLock(lock).state, LockState::Ours);
}

TEST(LockFile, AFolderThatCannotBeWrittenToGivesTheError) {
    TempDir dir;
    EXPECT_EQ(writeLock(dir / "missing/velm.lock", false), ENOENT);
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));  // no temporary left
}

TEST(LockFile, HolderTextNamesUserHostProcessAndTime) {
    const std::string text = lockHolderText({"vm7", 4242, "ann", 0});
    EXPECT_EQ(text, "ann on vm7 (process 4242)");
    EXPECT_NE(lockHolderText({"vm7", 4242, "ann", 1700000000}).find(" since 20"),
              std::string::npos);
}

TEST(FileStamp, TellsAChangedFileFromTheOneRead) {
    TempDir dir;
    const std::string path = dir / "book.vts";
    writeWholeFile(path, "first");
    const FileStamp read = stampFile(path);
    ASSERT_TRUE(read.exists);
    EXPECT_TRUE(unchangedSince(read, path));

    writeWholeFile(path, "other");  // same size, maybe the same time stamp
    EXPECT_FALSE(unchangedSince(read, path));
    writeWholeFile(path, "longer one");
    EXPECT_FALSE(unchangedSince(read, path));
    std::filesystem::remove(path);
    EXPECT_FALSE(unchangedSince(read, path));

    const FileStamp none = stampFile(path);
    EXPECT_FALSE(none.exists);
    EXPECT_TRUE(unchangedSince(none, path));
}
