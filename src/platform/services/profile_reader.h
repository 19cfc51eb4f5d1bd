#pragma once

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

// Reading profile files for profile.cpp: every call sees the file as it is
// now, but the file is read and split again only when it has changed (its
// size, modification or change time to the nanosecond, inode or device
// differ from the last read).
namespace platform {

struct ProfileLine {
    std::string text;  // without its line end
    std::string end;   // "\n", "\r\n" or "" for a last line without one
};
using ProfileLines = std::vector<ProfileLine>;

// A larger profile file is not read.
constexpr off_t kMaxProfileBytes = off_t(1) << 20;

struct LoadedProfile {
    std::shared_ptr<const ProfileLines> lines;  // never null; empty when missing or refused
    // Why an existing file was not read, for the user ("" when it was read or is missing).
    std::string refusal;
};

// The lines of the profile file at `path` (a host path). A file that exists
// but cannot be used (over kMaxProfileBytes, not a regular file, unreadable)
// gives no lines and a refusal; the first time each state of such a file is
// met, the refusal is also left as the notice for the user (takeProfileNotice,
// profile.h).
LoadedProfile loadProfile(const std::string& path);

// Drops what is kept of `path`, after the program itself replaced the file.
void forgetProfile(const std::string& path);

}  // namespace platform
