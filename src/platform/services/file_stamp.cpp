#include "platform/services/file_stamp.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/services/paths.h"
#include "platform/services/regular_file.h"

namespace platform {

namespace {

// FNV-1a, 64 bits, taken eight bytes at a step (the rest byte by byte):
// enough to tell two versions of one file apart, at a fraction of the cost
// of a step a byte.
std::uint64_t hashOf(int fd) {
    constexpr std::uint64_t kPrime = 1099511628211ull;
    std::uint64_t hash = 1469598103934665603ull;
    char buffer[65536];
    for (bool more = true; more;) {
        // Whole buffers, however the reads come: the steps do not depend on them.
        ssize_t n = 0;
        while (n < ssize_t(sizeof buffer)) {
            const ssize_t got = ::read(fd, buffer + n, sizeof buffer - size_t(n));
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) return 0;
            if (got == 0) {
                more = false;
                break;
            }
            n += got;
        }
        ssize_t i = 0;
        for (; i + 8 <= n; i += 8) {
            std::uint64_t word;
            std::memcpy(&word, buffer + i, sizeof word);
            hash = (hash ^ word) * kPrime;
            hash ^= hash >> 29;
        }
        for (; i < n; ++i) hash = (hash ^ static_cast<unsigned char>(buffer[i])) * kPrime;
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
