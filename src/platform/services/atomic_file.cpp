#include "platform/services/atomic_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "platform/services/paths.h"
#include "platform/services/save_leftovers.h"

namespace platform {
namespace {

std::atomic<FaultInjector*> g_injector{nullptr};

// Runs one numbered step of a save, or fails it when the injector says so.
class StepGate {
  public:
    StepGate() : injector_(g_injector.load()) {
        if (injector_) injector_->steps.clear();
    }

    // True when the step may run; false (errno set) when it is made to fail.
    bool enter(FileStep step) {
        ++count_;
        if (!injector_) return true;
        injector_->steps.push_back(step);
        if (count_ == injector_->failAtStep) {
            errno = injector_->errorNumber;
            return false;
        }
        return true;
    }

    size_t writeChunk(size_t wanted) const {
        if (injector_ && injector_->maxWriteChunk > 0 && wanted > injector_->maxWriteChunk)
            return injector_->maxWriteChunk;
        return wanted;
    }

  private:
    FaultInjector* injector_;
    int count_ = 0;
};

WriteStatus statusFor(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:  // past the process's file-size limit
            return WriteStatus::DiskFull;
        case EACCES:
        case EPERM:
        case EROFS:
            return WriteStatus::ReadOnly;
        default:
            return WriteStatus::Failed;
    }
}

WriteResult failure(const std::string& path, const char* what, int error) {
    WriteResult r;
    r.status = statusFor(error);
    r.error = error;
    r.message = "Could not save " + path + " (" + what + "): " + std::strerror(error);
    return r;
}

std::string directoryOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string baseNameOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A symbolic link is replaced through its target, not turned into a file.
std::string followLink(const std::string& path) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char buf[PATH_MAX];
    if (realpath(path.c_str(), buf) == nullptr) return path;
    return buf;
}

int openTemporary(const std::string& dir, const std::string& base, std::string& tempPath,
                  StepGate& gate) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = dir + "/" + saveTemporaryName(base, counter.fetch_add(1));
        if (!gate.enter(FileStep::Open)) return -1;
        int fd = open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// The new file keeps the old one's owner and group where we may give them
// (root may; others only a group they belong to).
void keepOwner(int fd, const struct stat& old) {
    if (fchown(fd, old.st_uid, old.st_gid) == 0) return;
    if (fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
        // Neither is ours to give: the file becomes ours, as a new one would.
    }
}

}  // namespace

void prepareFileSaves() {
    signal(SIGXFSZ, SIG_IGN);
    removeWorkbookScratchLeftovers(temporaryFolder());
}

const char* fileStepName(FileStep step) {
    switch (step) {
        case FileStep::Open:
            return "open";
        case FileStep::Write:
            return "write";
        case FileStep::Fsync:
            return "fsync";
        case FileStep::Close:
            return "close";
        case FileStep::Rename:
            return "rename";
        case FileStep::OpenDir:
            return "open directory";
        case FileStep::FsyncDir:
            return "fsync directory";
        case FileStep::CloseDir:
            return "close directory";
    }
    return "?";
}

void setFaultInjector(FaultInjector* injector) {
    g_injector.store(injector);
}

namespace {
thread_local FolderFlushBatch* t_batch = nullptr;
}

FolderFlushBatch::FolderFlushBatch() : outer_(t_batch) {
    if (!outer_) t_batch = this;
}

FolderFlushBatch::~FolderFlushBatch() {
    finish();
}

bool FolderFlushBatch::defer(const std::string& folder) {
    if (!t_batch) return false;
    auto& folders = t_batch->folders_;
    if (std::find(folders.begin(), folders.end(), folder) == folders.end())
        folders.push_back(folder);
    return true;
}

WriteResult FolderFlushBatch::finish() {
    if (outer_) return {};
    if (t_batch == this) t_batch = nullptr;
    WriteResult first;
    for (const std::string& folder : folders_) {
        int dfd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        int error = 0;
        if (dfd < 0) {
            error = errno;
        } else {
            if (fsync(dfd) != 0) error = errno;
            if (close(dfd) != 0 && error == 0) error = errno;
        }
        if (error && first.ok()) {
            first = failure(folder, "flushing the directory", error);
            first.replaced = true;
        }
    }
    folders_.clear();
    return first;
}

WriteResult writeFileAtomically(const std::string& requested, std::string_view bytes) {
    const std::string path = followLink(resolvePath(requested));
    StepGate gate;

    struct stat old;
    const bool exists = stat(path.c_str(), &old) == 0;
    if (exists) {
        if (S_ISDIR(old.st_mode)) return failure(requested, "it is a directory", EISDIR);
        // Without the owner's write bit the file is read-only (the read-only
        // attribute), which binds even root: a rename would replace it.
        if ((old.st_mode & S_IWUSR) == 0)
            return failure(requested, "the file is read-only", EACCES);
        if (access(path.c_str(), W_OK) != 0) return failure(requested, "the file", errno);
    }

    const std::string dir = directoryOf(path);
    removeSaveLeftovers(dir, baseNameOf(path));
    std::string temp;
    int fd = openTemporary(dir, baseNameOf(path), temp, gate);
    if (fd < 0) return failure(requested, "creating a temporary file", errno);

    auto abandon = [&](const char* what, int error, bool closeFd) {
        if (closeFd) close(fd);
        unlink(temp.c_str());
        return failure(requested, what, error);
    };

    if (exists) keepOwner(fd, old);
    // After the owner: a change of owner clears the set-id bits.
    if (exists && fchmod(fd, old.st_mode & 07777) != 0)
        return abandon("keeping its permissions", errno, true);

    size_t done = 0;
    while (done < bytes.size()) {
        if (!gate.enter(FileStep::Write)) return abandon("writing", errno, true);
        ssize_t n = write(fd, bytes.data() + done, gate.writeChunk(bytes.size() - done));
        if (n < 0) {
            if (errno == EINTR) continue;
            return abandon("writing", errno, true);
        }
        if (n == 0) return abandon("writing", EIO, true);
        done += static_cast<size_t>(n);
    }

    if (!gate.enter(FileStep::Fsync) || fsync(fd) != 0)
        return abandon("flushing to disk", errno, true);
    if (!gate.enter(FileStep::Close)) return abandon("closing", errno, true);
    if (close(fd) != 0) return abandon("closing", errno, false);
    if (!gate.enter(FileStep::Rename) || rename(temp.c_str(), path.c_str()) != 0)
        return abandon("replacing the old file", errno, false);

    // The new file is in place; a failure from here on is still reported,
    // since the rename may not survive a crash.
    WriteResult done_result;
    done_result.replaced = true;
    auto afterRename = [&](const char* what, int error) {
        WriteResult r = failure(requested, what, error);
        r.replaced = true;
        return r;
    };
    if (FolderFlushBatch::defer(dir)) return done_result;
    if (!gate.enter(FileStep::OpenDir)) return afterRename("flushing the directory", errno);
    int dfd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) return afterRename("flushing the directory", errno);
    if (!gate.enter(FileStep::FsyncDir) || fsync(dfd) != 0) {
        int error = errno;
        close(dfd);
        return afterRename("flushing the directory", error);
    }
    if (!gate.enter(FileStep::CloseDir)) {
        int error = errno;
        close(dfd);
        return afterRename("closing the directory", error);
    }
    if (close(dfd) != 0) return afterRename("closing the directory", errno);
    return done_result;
}

}  // namespace platform
