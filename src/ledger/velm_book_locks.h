#pragma once

#include <set>
#include <string>

namespace platform {
class TWindow;
}

// The locks this program holds so that two programs never write the same
// books: one on the current account (velm.lock in its folder) and one beside
// a plain sheet open for editing (NAME.lock). A lock another running program
// holds is named to the user, who opens the books read-only or cancels; a
// stale lock is taken over after saying so. Paths may be given in any case.
class BookLocks {
  public:
    BookLocks() = default;
    BookLocks(const BookLocks&) = delete;
    BookLocks& operator=(const BookLocks&) = delete;
    ~BookLocks();

    // The account sheet `path` is about to be opened: its folder becomes the
    // current account (its lock taken, the last account's given up), and a
    // plain-sheet lock another program holds on the sheet itself is named.
    // False when the user cancelled.
    bool holdAccountSheet(platform::TWindow* owner, const std::string& path);
    // The folder `dir` becomes the current account.
    bool holdAccount(platform::TWindow* owner, const std::string& dir);
    // The plain sheet `path` is about to be opened for editing; the lock of a
    // sheet opened before is given up.
    bool holdSheet(platform::TWindow* owner, const std::string& path);
    // The plain sheet open for editing is closed.
    void releaseSheet();
    void releaseAll();

    // Whether `path` lies in the current account's folder.
    bool inAccount(const std::string& path) const;
    // Whether `path` was opened read-only; false also for a path never seen.
    bool isReadOnly(const std::string& path) const;
    // True when `path` may be written; otherwise says why not (read-only)
    // and returns false.
    bool mayWrite(platform::TWindow* owner, const std::string& path) const;
    // Before Save As writes `path`: also refused (with a message) while
    // another running program has that sheet or its account open.
    bool mayTake(platform::TWindow* owner, const std::string& path) const;

    static std::string accountLockPath(const std::string& dir);
    static std::string sheetLockPath(const std::string& path);

  private:
    // Locked: ours now (or already); Unlocked: may be written, but the lock
    // could not be (or was not to be) written.
    enum class Answer { Locked, Unlocked, ReadOnly, Cancel };
    // Looks at one lock: takes it (`take`), or only asks about another
    // program's lock on it.
    Answer settle(platform::TWindow* owner, const std::string& lockPath, const std::string& what,
                  bool take);

    std::string accountDir_;      // the current account's folder (resolved)
    bool accountLocked_ = false;  // we wrote its lock
    bool accountReadOnly_ = false;
    std::string sheetPath_;  // the plain sheet whose lock we wrote
    std::set<std::string> readOnlySheets_;
};
