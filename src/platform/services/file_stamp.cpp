#include "platform/services/file_stamp.h"

#include <sys/stat.h>
#include <unistd.h>

#include "platform/services/paths.h"
#include "platform/services/regular_file.h"

namespace platform {

namespace {

// FNV-1a, 64 bits: enough to tell two versions of one file apart.
std::uint64_t hashOf(int fd) {
    std::uint64_t hash = 1469598103934665603ull;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) return 0;
        if (n == 0) break;
        for (ssize_t i = 0; i < n; ++i) {
            hash ^= static_cast<unsigned char>(buffer[i]);
            hash *= 1099511628211ull;
        }
    }
    return hash ? hash : 1;
}

}  // namespace

FileStamp stampFile(const std::string& path, bool withHash) {
    FileStamp stamp;
    struct stat info {};
    if (::stat(resolvePath(path).c_str(), &info) != 0) return stamp;
    stamp.exists = true;
    stamp.size = static_cast<long long>(info.st_size);
    stamp.modifiedNs =
        static_cast<long long>(info.st_mtim.tv_sec) * 1000000000ll + info.st_mtim.tv_nsec;
    if (!withHash) return stamp;
    const int fd = openRegularFileForReading(path, nullptr);
    if (fd < 0) return stamp;
    stamp.hash = hashOf(fd);
    ::close(fd);
    return stamp;
}

bool unchangedSince(const FileStamp& read, const std::string& path) {
    const FileStamp now = stampFile(path, false);
    if (now.exists != read.exists) return false;
    if (!now.exists) return true;
    if (now.size != read.size || now.modifiedNs != read.modifiedNs) return false;
    return stampFile(path).hash == read.hash;
}

}  // namespace platform
