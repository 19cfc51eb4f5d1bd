#include "ledger/velm_book_locks.h"

#include <cstring>

#include "platform/core/prompts.h"
#include "platform/services/lock_file.h"
#include "platform/services/paths.h"

using platform::LockState;
using platform::MessageBoxButtons;
using platform::MessageBoxIcon;

namespace {

std::string keyOf(const std::string& path) {
    return platform::resolvePath(platform::absolutePath(path));
}

// `what` at the start of a sentence.
std::string sentence(std::string what) {
    if (!what.empty() && what[0] >= 'a' && what[0] <= 'z')
        what[0] = static_cast<char>(what[0] - 'a' + 'A');
    return what;
}

std::string folderOf(const std::string& path) {
    return platform::parentDirectory(keyOf(path));
}

}  // namespace

BookLocks::~BookLocks() {
    releaseAll();
}

std::string BookLocks::accountLockPath(const std::string& dir) {
    const std::string folder = keyOf(dir);
    return (folder == "/" ? "" : folder) + "/velm.lock";
}

std::string BookLocks::sheetLockPath(const std::string& path) {
    return keyOf(path) + ".lock";
}

BookLocks::Answer BookLocks::settle(platform::TWindow* owner, const std::string& lockPath,
                                    const std::string& what, bool take) {
    const platform::LockInspection lock = platform::inspectLock(lockPath);
    if (lock.state == LockState::Held) {
        const int answer = platform::MessageBox(
            owner,
            sentence(what) + " is in use by " + platform::lockHolderText(lock.holder) +
                ".  Choose OK to open it read-only (changes can then only be saved under another "
                "name), or Cancel.",
            "In Use", MessageBoxButtons::OkCancel, MessageBoxIcon::Question);
        return answer == platform::IDOK ? Answer::ReadOnly : Answer::Cancel;
    }
    if (lock.state == LockState::Ours) return Answer::Locked;
    if (!take) return Answer::Unlocked;
    if (lock.state == LockState::Stale) {
        const platform::LockHolder me = platform::thisProcess();
        const std::string left =
            lock.holder.host.empty() ? "a lock that cannot be read"
            : lock.holder.host == me.host
                ? "a lock of " + platform::lockHolderText(lock.holder) +
                      ", which is no longer running"
                : "a lock of " + platform::lockHolderText(lock.holder) + ", more than a day old";
        platform::MessageBox(
            owner, sentence(what) + " was left with " + left + ".  VELM takes the lock over.",
            "Lock Taken Over", MessageBoxButtons::Ok, MessageBoxIcon::Information);
    }
    if (int error = platform::writeLock(lockPath, lock.state == LockState::Stale)) {
        platform::MessageBox(owner,
                             "The lock file '" + lockPath + "' could not be written (" +
                                 std::strerror(error) + "): another VELM will not know that " +
                                 what + " is in use.",
                             "Lock Not Kept", MessageBoxButtons::Ok, MessageBoxIcon::Warning);
        return Answer::Unlocked;
    }
    return Answer::Locked;
}

bool BookLocks::holdAccount(platform::TWindow* owner, const std::string& dir) {
    const std::string folder = keyOf(dir);
    if (folder == accountDir_) return true;
    const std::string what = "the account in '" + folder + "'";
    const Answer answer = settle(owner, accountLockPath(folder), what, true);
    if (answer == Answer::Cancel) return false;
    if (accountLocked_) platform::removeLock(accountLockPath(accountDir_));
    accountDir_ = folder;
    accountLocked_ = answer == Answer::Locked;
    accountReadOnly_ = answer == Answer::ReadOnly;
    readOnlySheets_.clear();
    return true;
}

bool BookLocks::holdAccountSheet(platform::TWindow* owner, const std::string& path) {
    if (!holdAccount(owner, folderOf(path))) return false;
    const std::string key = keyOf(path);
    if (accountReadOnly_ || readOnlySheets_.count(key)) return true;
    const Answer answer = settle(owner, sheetLockPath(key), "'" + key + "'", false);
    if (answer == Answer::Cancel) return false;
    if (answer == Answer::ReadOnly) readOnlySheets_.insert(key);
    return true;
}

bool BookLocks::holdSheet(platform::TWindow* owner, const std::string& path) {
    const std::string key = keyOf(path);
    if (key == sheetPath_) return true;
    const std::string folder = platform::parentDirectory(key);
    Answer answer = Answer::Unlocked;
    if (folder == accountDir_ && accountReadOnly_)
        answer = Answer::ReadOnly;
    else if (folder != accountDir_)
        answer = settle(owner, accountLockPath(folder),
                        "the account in '" + folder + "' that holds '" + key + "'", false);
    if (answer == Answer::Cancel) return false;
    if (answer != Answer::ReadOnly)
        answer = settle(owner, sheetLockPath(key), "'" + key + "'", true);
    if (answer == Answer::Cancel) return false;
    releaseSheet();
    if (answer == Answer::ReadOnly)
        readOnlySheets_.insert(key);
    else
        readOnlySheets_.erase(key);
    if (answer == Answer::Locked) sheetPath_ = key;
    return true;
}

void BookLocks::releaseSheet() {
    if (sheetPath_.empty()) return;
    platform::removeLock(sheetLockPath(sheetPath_));
    sheetPath_.clear();
}

void BookLocks::releaseAll() {
    releaseSheet();
    if (accountLocked_) platform::removeLock(accountLockPath(accountDir_));
    accountDir_.clear();
    accountLocked_ = accountReadOnly_ = false;
    readOnlySheets_.clear();
}

bool BookLocks::isReadOnly(const std::string& path) const {
    const std::string key = keyOf(path);
    if (readOnlySheets_.count(key)) return true;
    return accountReadOnly_ && platform::parentDirectory(key) == accountDir_;
}

bool BookLocks::mayWrite(platform::TWindow* owner, const std::string& path) const {
    if (!isReadOnly(path)) return true;
    platform::MessageBox(owner,
                         "'" + keyOf(path) +
                             "' was opened read-only, as another VELM has it in use.  Use File | "
                             "Save As to keep your changes under another name.",
                         "Read-Only", MessageBoxButtons::Ok, MessageBoxIcon::Warning);
    return false;
}

bool BookLocks::mayTake(platform::TWindow* owner, const std::string& path) const {
    if (!mayWrite(owner, path)) return false;
    const std::string key = keyOf(path);
    const std::string folder = platform::parentDirectory(key);
    for (const std::string& lock : {sheetLockPath(key), accountLockPath(folder)}) {
        if (lock == accountLockPath(accountDir_)) continue;
        const platform::LockInspection held = platform::inspectLock(lock);
        if (held.state != LockState::Held) continue;
        platform::MessageBox(owner,
                             "'" + key + "' is in use by " + platform::lockHolderText(held.holder) +
                                 ".  Choose another name.",
                             "In Use", MessageBoxButtons::Ok, MessageBoxIcon::Warning);
        return false;
    }
    return true;
}

bool BookLocks::inAccount(const std::string& path) const {
    return !accountDir_.empty() && platform::parentDirectory(keyOf(path)) == accountDir_;
}
