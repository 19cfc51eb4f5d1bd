#pragma once

#include <string>
#include <string_view>
#include <vector>

// Whole-file writes that leave either the old file or the new one, never a
// broken one: the bytes go to a temporary file in the same directory, which is
// flushed to disk, closed and renamed over the old file; then the directory is
// flushed. A failed step is reported, never retried; before the rename any
// failure removes the temporary file and leaves the old file untouched.
namespace platform {

enum class WriteStatus {
    Ok,
    DiskFull,  // ENOSPC, EDQUOT, or EFBIG (past the process's file-size limit)
    ReadOnly,  // the file or its directory may not be written (EACCES, EPERM, EROFS)
    Failed,    // any other error
};

struct WriteResult {
    WriteStatus status = WriteStatus::Ok;
    int error = 0;          // errno of the failed step, 0 on success
    bool replaced = false;  // the new content is in place (true on success; also when only
                            // the final directory flush failed)
    std::string message;    // for the user: what failed and why; empty on success
    bool ok() const { return status == WriteStatus::Ok; }
};

// Writes `bytes` as the whole content of `path` (either separator; found
// case-blind, see paths.h resolvePath). An existing file keeps its
// permission bits, and its owner and group where we may give them; a file
// that is read-only (no write permission for us) is refused with ReadOnly. A
// symbolic link is followed and its target replaced. Temporary files that
// killed saves of the same file left beside it are removed (save_leftovers.h).
WriteResult writeFileAtomically(const std::string& path, std::string_view bytes);

// For a command that saves many files into few folders: while one lives, a
// save on this thread leaves the flush of its folder to it, and finish()
// flushes each such folder once. Each file is replaced when its save returns,
// as always; that the renames survive a crash waits for finish(). Nested
// batches leave the flushes to the outermost.
class FolderFlushBatch {
  public:
    FolderFlushBatch();
    // Flushes what finish() has not (a command that stopped early has
    // reported its own failure already).
    ~FolderFlushBatch();
    FolderFlushBatch(const FolderFlushBatch&) = delete;
    FolderFlushBatch& operator=(const FolderFlushBatch&) = delete;

    // Flushes the folders saved into; the first failure (its message names
    // the folder) or Ok.
    WriteResult finish();
    // Called by a save: true when the folder's flush is left to a batch.
    static bool defer(const std::string& folder);

  private:
    FolderFlushBatch* outer_;
    std::vector<std::string> folders_;
};

// Called once at the program's start: a write past the process's file-size
// limit then fails (reported as DiskFull) instead of ending the program by
// its signal, and the scratch folders of workbook saves that were killed in
// earlier runs are removed from the temporary folder.
void prepareFileSaves();

// The system calls of one save, in the order they are made.
enum class FileStep { Open, Write, Fsync, Close, Rename, OpenDir, FsyncDir, CloseDir };
const char* fileStepName(FileStep step);

// Test hook: every system call of a save is a numbered step (1, 2, 3 ...,
// counted afresh for each writeFileAtomically call). Step `failAtStep` fails
// with `errorNumber` instead of running. `maxWriteChunk` > 0 cuts every write
// to that many bytes, so short writes can be seen being continued.
struct FaultInjector {
    int failAtStep = 0;   // 0: no failure
    int errorNumber = 5;  // EIO
    size_t maxWriteChunk = 0;
    std::vector<FileStep> steps;  // the steps of the last save, filled in as they run
};

// Installs `injector` for every following save (nullptr removes it). Not for
// concurrent use: tests install it, save, and remove it.
void setFaultInjector(FaultInjector* injector);

// Installs an injector for the lifetime of the guard.
class ScopedFaultInjector {
  public:
    explicit ScopedFaultInjector(FaultInjector& injector) { setFaultInjector(&injector); }
    ~ScopedFaultInjector() { setFaultInjector(nullptr); }
    ScopedFaultInjector(const ScopedFaultInjector&) = delete;
    ScopedFaultInjector& operator=(const ScopedFaultInjector&) = delete;
};

}  // namespace platform
