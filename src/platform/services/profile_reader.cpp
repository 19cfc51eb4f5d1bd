#include "platform/services/profile_reader.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>

#include "platform/services/profile.h"
#include "platform/services/regular_file.h"

namespace platform {
namespace {

// What tells one state of a file from another.
struct FileState {
    dev_t device = 0;
    ino_t inode = 0;
    mode_t mode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    static FileState of(const struct stat& st) {
        return {st.st_dev, st.st_ino, st.st_mode, st.st_size, st.st_mtim, st.st_ctim};
    }
    bool operator==(const FileState& o) const {
        return device == o.device && inode == o.inode && mode == o.mode && size == o.size &&
               modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec &&
               changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
    }
};

struct Kept {
    FileState state;
    LoadedProfile loaded;
};

std::mutex g_mutex;
std::map<std::string, Kept> g_kept;  // by path; a handful of files at most
std::string g_notice;

const std::shared_ptr<const ProfileLines>& noLines() {
    static const auto none = std::make_shared<const ProfileLines>();
    return none;
}

ProfileLines splitLines(const std::string& bytes) {
    ProfileLines lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t nl = bytes.find('\n', start);
        ProfileLine line;
        if (nl == std::string::npos) {
            line.text = bytes.substr(start);
            start = bytes.size();
        } else {
            line.text = bytes.substr(start, nl - start);
            line.end = "\n";
            if (!line.text.empty() && line.text.back() == '\r') {
                line.text.pop_back();
                line.end = "\r\n";
            }
            start = nl + 1;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

const char* const kTooLarge = "it is larger than 1 MB";
const char* const kGone = "removed while being read";

// Reads the whole file, refusing it when it is (or grows) too large.
LoadedProfile readProfile(const std::string& path, FileState& state) {
    LoadedProfile loaded{noLines(), {}};
    std::string why;
    struct stat st;
    int fd = openRegularFileForReading(path, &why, &st);
    if (fd < 0) {
        loaded.refusal = errno == ENOENT ? kGone : why;
        return loaded;
    }
    state = FileState::of(st);
    if (st.st_size > kMaxProfileBytes) {
        close(fd);
        loaded.refusal = kTooLarge;
        return loaded;
    }
    std::string bytes;
    bytes.reserve(static_cast<size_t>(st.st_size));
    char chunk[65536];
    while (bytes.size() <= static_cast<size_t>(kMaxProfileBytes)) {
        ssize_t n = read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            loaded.refusal = std::strerror(errno);
            close(fd);
            return loaded;
        }
        if (n == 0) break;
        bytes.append(chunk, static_cast<size_t>(n));
    }
    close(fd);
    if (bytes.size() > static_cast<size_t>(kMaxProfileBytes)) {  // it grew while being read
        loaded.refusal = kTooLarge;
        return loaded;
    }
    loaded.lines = std::make_shared<const ProfileLines>(splitLines(bytes));
    return loaded;
}

}  // namespace

LoadedProfile loadProfile(const std::string& path) {
    std::lock_guard lock(g_mutex);
    FileState now;  // stays empty for a file that cannot even be looked at
    struct stat st;
    if (stat(path.c_str(), &st) == 0) {
        now = FileState::of(st);
    } else if (errno == ENOENT || errno == ENOTDIR) {
        g_kept.erase(path);
        return {noLines(), {}};
    }
    auto it = g_kept.find(path);
    if (it != g_kept.end() && it->second.state == now) return it->second.loaded;

    FileState state = now;
    LoadedProfile loaded = readProfile(path, state);
    if (loaded.refusal == kGone) {
        g_kept.erase(path);
        return {noLines(), {}};
    }
    if (!loaded.refusal.empty())
        g_notice = "The settings file " + path + " is not read: " + loaded.refusal +
                   ". The default settings are used.";
    if (g_kept.size() >= 8) g_kept.clear();
    g_kept[path] = Kept{state, loaded};
    return loaded;
}

std::string takeProfileNotice() {
    std::lock_guard lock(g_mutex);
    std::string notice;
    notice.swap(g_notice);
    return notice;
}

void forgetProfile(const std::string& path) {
    std::lock_guard lock(g_mutex);
    g_kept.erase(path);
}

}  // namespace platform
