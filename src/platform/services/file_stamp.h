#pragma once

#include <cstdint>
#include <string>

// What tells one version of a file from another: its size, its modification
// time and a hash of its content. A file is the one that was read while all
// three agree.
namespace platform {

struct FileStamp {
    bool exists = false;
    long long size = 0;
    long long modifiedNs = 0;  // modification time, nanoseconds since the epoch
    std::uint64_t hash = 0;    // of the content; 0 when it could not be read
};

// The stamp of the file at `path` now (either separator, found case-blind).
// `withHash` false leaves the hash 0 (size and time only).
FileStamp stampFile(const std::string& path, bool withHash = true);

// True when the file at `path` is still the one `read` stamped: size and
// time first, and the content hash when those agree. A file that did not
// exist when stamped must still not exist.
bool unchangedSince(const FileStamp& read, const std::string& path);

}  // namespace platform
