/*
 * Exercises writeFileAtomically on real files in a temporary directory: the new content must
 * appear whole under the final name, or the old content must stay. A FaultInjector, active while
 * its ScopedFaultInjector lives, records the file steps of a save, can cut writes into small
 * chunks and can fail a chosen step with a chosen error number. The tests compare that record and
 * the WriteResult with what is on disk afterwards. FolderFlushBatch, which postpones directory
 * flushes, is checked through the same record.
 */
#include "platform/services/atomic_file.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "test_dir.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Counts the direct entries of a directory, hidden names included, so a leftover temporary file
// shows up whatever it is called. Contents of subfolders are not counted.
size_t entriesIn(const std::string& dir) {
    size_t n = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(dir)) ++n;
    return n;
}

TEST(AtomicFile, CreatesAndReplacesWholeContent) {
    TempDir dir;
    const std::string path = dir / "book.vts";
    ASSERT_TRUE(writeFileAtomically(path, "first version, rather long").ok());
    EXPECT_EQ(readWholeFile(path), "first version, rather long");

    WriteResult r = writeFileAtomically(path, "second");
    EXPECT_TRUE(r.ok());
    EXPECT_TRUE(r.replaced);
    EXPECT_EQ(readWholeFile(path), "second");
    EXPECT_EQ(entriesIn(dir.path()), 1u);  // no temporary left behind

    // Empty content is a valid save: it must leave an empty file, not fail or keep the old bytes.
    ASSERT_TRUE(writeFileAtomically(path, "").ok());
    EXPECT_EQ(readWholeFile(path), "");
}

TEST(AtomicFile, PathsAreFoundCaseBlind) {
    TempDir dir;
    fs::create_directory(dir / "Books");
    writeWholeFile(dir / "Books/03_1996.vts", "old");
    // The path differs from the disk in letter case and uses a backslash as separator, yet the
    // existing file must be the one replaced.
    ASSERT_TRUE(writeFileAtomically(dir / "books\\03_1996.VTS", "new").ok());
    EXPECT_EQ(readWholeFile(dir / "Books/03_1996.vts"), "new");
    ASSERT_TRUE(writeFileAtomically(dir / "BOOKS/use.vts", "made").ok());
    EXPECT_EQ(readWholeFile(dir / "Books/use.vts"), "made");
    // A single entry shows that saving under BOOKS made no second folder beside Books.
    EXPECT_EQ(entriesIn(dir.path()), 1u);
}

// A batch leaves each save's folder flush to its finish: the files are in
// place when their saves return, and a folder that cannot be flushed is named.
TEST(AtomicFile, FolderFlushesWaitForTheBatch) {
    TempDir dir;
    fs::create_directory(dir / "yr1996");
    FaultInjector injector;
    ScopedFaultInjector guard(injector);
    {
        FolderFlushBatch batch;
        for (const char* name : {"01_1996.vts", "02_1996.vts"}) {
            ASSERT_TRUE(writeFileAtomically(dir / ("yr1996/" + std::string(name)), name).ok());
            // Rename as the last recorded step means that the directory has not been flushed yet,
            // although the file can already be read under its final name.
            EXPECT_EQ(injector.steps.back(), FileStep::Rename) << name;
            EXPECT_EQ(readWholeFile(dir / ("yr1996/" + std::string(name))), name);
        }
        {
            // Batches nest: finishing the inner one succeeds but performs no flush, because the
            // outer batch is still open and takes over its folder.
            FolderFlushBatch inner;
            ASSERT_TRUE(writeFileAtomically(dir / "yr.vts", "statement").ok());
            EXPECT_TRUE(inner.finish().ok());
        }
        EXPECT_EQ(injector.steps.back(), FileStep::Rename);  // left to the outer batch
        EXPECT_TRUE(batch.finish().ok());
    }
    // With no batch alive, a save flushes its own folder again, so its record ends with CloseDir.
    ASSERT_TRUE(writeFileAtomically(dir / "yr.vts", "alone").ok());
    EXPECT_EQ(injector.steps.back(), FileStep::CloseDir);

    FolderFlushBatch batch;
    ASSERT_TRUE(writeFileAtomically(dir / "yr1996/03_1996.vts", "x").ok());
    // Removing the folder between the save and finish makes the postponed flush fail. The result
    // still says replaced, since the rename had already happened when the save returned.
    fs::remove_all(dir / "yr1996");
    WriteResult r = batch.finish();
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.replaced);
    EXPECT_NE(r.message.find("yr1996 (flushing the directory)"), std::string::npos) << r.message;
}

TEST(AtomicFile, ShortWritesAreContinued) {
    TempDir dir;
    FaultInjector injector;
    injector.maxWriteChunk = 3;
    ScopedFaultInjector guard(injector);
    ASSERT_TRUE(writeFileAtomically(dir / "f", "0123456789").ok());
    EXPECT_EQ(readWholeFile(dir / "f"), "0123456789");
    // Ten bytes in chunks of at most three take four writes: 3 + 3 + 3 + 1.
    EXPECT_EQ(std::count(injector.steps.begin(), injector.steps.end(), FileStep::Write), 4);
}

TEST(AtomicFile, EveryStepFailedInTurnIsReportedAndLeavesAWholeFile) {
    TempDir dir;
    const std::string path = dir / "ledger.vts";
    const std::string oldBytes = "old content\n";
    const std::string newBytes = "new content that is longer\n";

    // A run without faults records the full list of steps, which then sets how many failures to
    // try. The chunk size must equal the one used in the loop below, or step n would name a
    // different operation there. The 27 new bytes take three writes of 10, 10 and 7.
    FaultInjector probe;
    probe.maxWriteChunk = 10;
    {
        ScopedFaultInjector guard(probe);
        writeWholeFile(path, oldBytes);
        ASSERT_TRUE(writeFileAtomically(path, newBytes).ok());
    }
    const std::vector<FileStep> steps = probe.steps;
    ASSERT_EQ(steps.front(), FileStep::Open);
    ASSERT_EQ(steps.back(), FileStep::CloseDir);
    // Step numbers count from 1, as failAtStep does, hence the + 1 on the index.
    const size_t renameAt =
        std::find(steps.begin(), steps.end(), FileStep::Rename) - steps.begin() + 1;

    for (size_t n = 1; n <= steps.size(); ++n) {
        SCOPED_TRACE(std::string("step ") + std::to_string(n) + " " + fileStepName(steps[n - 1]));
        // The old content is restored before the injector is installed, so this write neither
        // counts as a step nor fails.
        writeWholeFile(path, oldBytes);
        FaultInjector injector;
        injector.maxWriteChunk = 10;
        injector.failAtStep = static_cast<int>(n);
        injector.errorNumber = EIO;
        ScopedFaultInjector guard(injector);

        WriteResult r = writeFileAtomically(path, newBytes);
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r.status, WriteStatus::Failed);
        EXPECT_EQ(r.error, EIO);
        EXPECT_NE(r.message.find(path), std::string::npos);
        EXPECT_EQ(injector.steps.size(), n);  // nothing retried after the failure
        // The rename is the turning point. If it or an earlier step fails, the old file must be
        // intact; if a later step fails, the new content is already in place and replaced must say
        // so, even though the save reports an error.
        if (n <= renameAt) {
            EXPECT_FALSE(r.replaced);
            EXPECT_EQ(readWholeFile(path), oldBytes);
        } else {
            EXPECT_TRUE(r.replaced);
            EXPECT_EQ(readWholeFile(path), newBytes);
        }
        // Whichever step failed, no temporary file may remain beside the target.
        EXPECT_EQ(entriesIn(dir.path()), 1u);
    }
}

TEST(AtomicFile, ErrorsAreClassified) {
    struct Case {
        int error;
        WriteStatus status;
    };
    const Case cases[] = {{ENOSPC, WriteStatus::DiskFull}, {EDQUOT, WriteStatus::DiskFull},
                          {EACCES, WriteStatus::ReadOnly}, {EROFS, WriteStatus::ReadOnly},
                          {EPERM, WriteStatus::ReadOnly},  {EFBIG, WriteStatus::DiskFull},
                          {EIO, WriteStatus::Failed}};
    TempDir dir;
    for (const Case& c : cases) {
        // Each error is raised at three different steps, since its classification must depend on
        // the error number and not on where it struck.
        for (FileStep failing : {FileStep::Open, FileStep::Write, FileStep::Fsync}) {
            writeWholeFile(dir / "f", "kept");
            FaultInjector injector;
            // This relies on FileStep numbering Open, Write and Fsync as 0, 1 and 2, and on the
            // four bytes going out in one write. Splitting the write would make step 3 another
            // write instead of the fsync.
            injector.failAtStep = 1 + static_cast<int>(failing);  // open=1, write=2, fsync=3
            injector.errorNumber = c.error;
            ScopedFaultInjector guard(injector);
            WriteResult r = writeFileAtomically(dir / "f", "lost");
            EXPECT_EQ(r.status, c.status) << c.error;
            EXPECT_EQ(readWholeFile(dir / "f"), "kept");
        }
    }
}

TEST(AtomicFile, ReadOnlyFileIsRefusedAndPermissionsAreKept) {
    TempDir dir;
    const std::string path = dir / "f";
    writeWholeFile(path, "locked");
    // Mode 0464 lets the group write but not the owner, so a check that accepted any write bit
    // would wrongly let this save through.
    for (mode_t mode : {0444, 0464}) {  // the owner's write bit decides, also for root
        chmod(path.c_str(), mode);
        WriteResult r = writeFileAtomically(path, "changed");
        EXPECT_EQ(r.status, WriteStatus::ReadOnly) << std::oct << mode;
        EXPECT_EQ(readWholeFile(path), "locked");
    }

    // The save puts a new file in the old one's place, so the mode has to be carried over; 0640
    // must not turn into a default mode.
    chmod(path.c_str(), 0640);
    ASSERT_TRUE(writeFileAtomically(path, "changed").ok());
    struct stat st;
    stat(path.c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST(AtomicFile, SavePastTheFileSizeLimitFailsAsDiskFullAndKeepsTheProgram) {
    TempDir dir;
    const std::string path = dir / "big.vts";
    writeWholeFile(path, "old");
    prepareFileSaves();  // else the limit's signal ends this test program
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit limited = saved;
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again afterwards.
    limited.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    WriteResult r = writeFileAtomically(path, std::string(64 * 1024, 'x'));
    // The limit covers the whole process, so it is restored before the checks, and nothing between
    // lowering and restoring it can leave the test early.
    setrlimit(RLIMIT_FSIZE, &saved);

    EXPECT_EQ(r.status, WriteStatus::DiskFull);
    EXPECT_EQ(r.error, EFBIG);
    EXPECT_FALSE(r.replaced);
    EXPECT_NE(r.message.find(path), std::string::npos) << r.message;
    EXPECT_EQ(readWholeFile(path), "old");
    EXPECT_EQ(entriesIn(dir.path()), 1u);  // the temporary file is gone
}

TEST(AtomicFile, SaveAsRootKeepsTheOwnerAndGroupOfAnotherUsersFile) {
    // Changing a file's owner needs root, so the test is skipped for other users rather than
    // failing in its setup.
    if (geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
    TempDir dir;
    const std::string path = dir / "theirs.vts";
    writeWholeFile(path, "old");
    ASSERT_EQ(chown(path.c_str(), 4242, 4343), 0);
    ASSERT_EQ(chmod(path.c_str(), 02640), 0);
    ASSERT_TRUE(writeFileAtomically(path, "new").ok());
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 4242u);
    EXPECT_EQ(st.st_gid, 4343u);
    // The mask 07777 takes in the set-id bits, which the 0777 of the permission test above would
    // hide.
    EXPECT_EQ(st.st_mode & 07777, 02640u);  // set after the owner, so the set-id bit stays
    EXPECT_EQ(readWholeFile(path), "new");
}

TEST(AtomicFile, SymlinkTargetIsReplaced) {
    TempDir dir;
    writeWholeFile(dir / "real", "a");
    // Renaming over the link's own path would turn the link into a plain file and leave "real"
    // with its old content, so the save has to work on the link's target.
    fs::create_symlink(dir / "real", dir / "link");
    ASSERT_TRUE(writeFileAtomically(dir / "link", "b").ok());
    EXPECT_TRUE(fs::is_symlink(dir / "link"));
    EXPECT_EQ(readWholeFile(dir / "real"), "b");
}

TEST(AtomicFile, MissingDirectoryAndDirectoryTargetFail) {
    TempDir dir;
    // Missing parent folders are not created; the save fails with ENOENT.
    WriteResult r = writeFileAtomically(dir / "no/such/f", "x");
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.error, ENOENT);
    fs::create_directory(dir / "sub");
    // A directory as target must make the save fail and must still be a directory afterwards.
    r = writeFileAtomically(dir / "sub", "x");
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(fs::is_directory(dir / "sub"));
}

}  // namespace
