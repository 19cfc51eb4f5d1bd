#include "platform/services/save_leftovers.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>

namespace platform {
namespace {

timespec now() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return t;
}

// Taken when the program is loaded, before anything of it runs.
const timespec g_programStart = now();

// A save takes seconds: what has not been touched for this long is no part
// of one still running, in this program or another.
constexpr time_t kIdleSeconds = 10 * 60;

bool earlier(const timespec& a, const timespec& b) {
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

// Last changed before this program started, and not lately.
bool leftOver(const struct stat& st) {
    timespec idleSince = now();
    idleSince.tv_sec -= kIdleSeconds;
    return earlier(st.st_mtim, g_programStart) && earlier(st.st_mtim, idleSince);
}

bool processHasEnded(pid_t pid) {
    return pid > 0 && kill(pid, 0) != 0 && errno == ESRCH;
}

bool allDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// The process id in a save's temporary name for `fileName`, or 0 when
// `entry` is no such name.
pid_t saveTemporaryPid(std::string_view entry, const std::string& fileName) {
    const std::string prefix = "." + fileName + ".tmp";
    if (entry.substr(0, prefix.size()) != prefix) return 0;
    std::string_view rest = entry.substr(prefix.size());
    size_t underscore = rest.find('_');
    if (underscore == std::string_view::npos || underscore > 9) return 0;
    std::string_view pid = rest.substr(0, underscore);
    if (!allDigits(pid) || !allDigits(rest.substr(underscore + 1))) return 0;
    return static_cast<pid_t>(std::strtol(std::string(pid).c_str(), nullptr, 10));
}

bool ownedByUs(const struct stat& st) {
    return st.st_uid == geteuid();
}

// Calls `visit(dirFd, name)` for every entry of `directory` but "." and "..".
template <typename Visit>
void forEachEntry(const std::string& directory, Visit visit) {
    int dfd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) return;
    DIR* d = fdopendir(dfd);
    if (!d) {
        close(dfd);
        return;
    }
    while (dirent* e = readdir(d)) {
        std::string_view name = e->d_name;
        if (name != "." && name != "..") visit(dirfd(d), e->d_name);
    }
    closedir(d);
}

// Removes a scratch folder that nothing has touched in this run: its plain
// files first, then the folder; anything else inside keeps it.
void removeScratchFolder(int parentFd, const char* name) {
    int fd = openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return;
    DIR* d = fdopendir(fd);
    if (!d) {
        close(fd);
        return;
    }
    // A workbook still being written keeps changing its file.
    bool old = true;
    dirent* e;
    while (old && (e = readdir(d)) != nullptr) {
        if (std::string_view(e->d_name) == "..") continue;
        struct stat st;
        if (fstatat(dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && !leftOver(st))
            old = false;
    }
    if (old) {
        rewinddir(d);
        while ((e = readdir(d)) != nullptr) {
            struct stat st;
            if (fstatat(dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
                unlinkat(dirfd(d), e->d_name, 0);
        }
    }
    closedir(d);
    if (old) unlinkat(parentFd, name, AT_REMOVEDIR);
}

}  // namespace

std::string saveTemporaryName(const std::string& fileName, unsigned serial) {
    return "." + fileName + ".tmp" + std::to_string(getpid()) + "_" + std::to_string(serial);
}

void removeSaveLeftovers(const std::string& directory, const std::string& fileName) {
    forEachEntry(directory, [&](int dfd, const char* name) {
        pid_t pid = saveTemporaryPid(name, fileName);
        if (pid == 0) return;
        struct stat st;
        if (fstatat(dfd, name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
            !ownedByUs(st))
            return;
        if (leftOver(st) || processHasEnded(pid)) unlinkat(dfd, name, 0);
    });
}

void removeWorkbookScratchLeftovers(const std::string& folder) {
    // The workbook writer names its folders so (engine/file/workbook/xlsx_writer.cpp).
    constexpr std::string_view kPrefix = "velm-xlsx-";
    forEachEntry(folder, [&](int dfd, const char* name) {
        if (std::string_view(name).substr(0, kPrefix.size()) != kPrefix) return;
        struct stat st;
        if (fstatat(dfd, name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(st.st_mode) ||
            !ownedByUs(st) || !leftOver(st))
            return;
        removeScratchFolder(dfd, name);
    });
}

std::string temporaryFolder() {
    const char* base = std::getenv("TMPDIR");
    return base && *base ? base : "/tmp";
}

}  // namespace platform
