#pragma once

#include <string>

// Lock files that say who has a file or folder open for editing: the host,
// the process id, the user and the time. A lock is written whole or not at
// all (a temporary file linked into place), so a reader never sees half of
// one. Locks are advisory: they tell other programs, they stop nothing.
namespace platform {

struct LockHolder {
    std::string host;
    long pid = 0;
    std::string user;
    long long time = 0;  // seconds since the epoch
};

// This process as a lock holder, with the time now.
LockHolder thisProcess();

enum class LockState {
    Free,   // no lock file
    Ours,   // written by this process
    Held,   // another process that may still be running holds it
    Stale,  // left by a process that is gone (same host), or older than a day
            // (another host), or unreadable
};

struct LockInspection {
    LockState state = LockState::Free;
    LockHolder holder;  // read from the file (Held, Ours, Stale when readable)
};

LockInspection inspectLock(const std::string& lockPath);

// Writes this process's lock. Without `replace` an existing lock file makes
// it fail with EEXIST; with it, the file is replaced (taking over a stale
// lock). Returns 0, or the errno of the step that failed.
int writeLock(const std::string& lockPath, bool replace);

// Removes the lock file when this process wrote it.
void removeLock(const std::string& lockPath);

// "ann on host1 (process 4242) since 2026-03-14 14:02".
std::string lockHolderText(const LockHolder& holder);

}  // namespace platform
