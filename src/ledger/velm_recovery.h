#pragma once

#include <string>
#include <vector>

#include "engine/api/engine_calls.h"

// Crash recovery: while a sheet has unsaved changes, a copy of it is kept
// now and then in the user's state folder (`$XDG_STATE_HOME/velm/`, else
// `~/.local/state/velm/`), never over the sheet itself, with a note of the
// sheet it belongs to. A save, a new sheet or a normal end removes it; what a
// program that ended otherwise left is offered at the next start.

// The folder of the recovery files.
std::string VELMRecoveryFolder();

// Seconds of idle time before a changed sheet is kept (setting
// `Recovery`/`Seconds`, default 120).
int VELMRecoverySeconds();

// What a program that is gone left: the copy, the sheet it belongs to.
struct LeftRecovery {
    std::string copyPath;   // the copy of the sheet (.vts)
    std::string notePath;   // the note beside it
    std::string sheetPath;  // the sheet's own file ("" for an untitled sheet)
    std::string name;       // "March 1996", "book.vts", "an untitled sheet"
    std::string caption;    // the window's caption then
    bool account = false;   // an account sheet
    std::string time;       // "14:02", when the copy was kept
};

// The recoveries of programs that are no longer running, oldest first.
std::vector<LeftRecovery> VELMLeftRecoveries();
void VELMRemoveRecovery(const LeftRecovery& left);

// This program's recovery copy.
class SheetRecovery {
  public:
    SheetRecovery() = default;
    SheetRecovery(const SheetRecovery&) = delete;
    SheetRecovery& operator=(const SheetRecovery&) = delete;
    ~SheetRecovery();  // a normal end: the copy goes

    // Writes the sheet `hview` as the copy; "" or why it failed.
    std::string keep(engine::SSHandle hview, const std::string& sheetPath,
                     const std::string& caption, bool account);
    // Removes the copy (the changes were saved or given up).
    void drop();
    bool kept() const { return kept_; }

  private:
    bool kept_ = false;
};
