#pragma once

#include <cstdint>
#include <string>

namespace platform {
class TWindow;
}
class BookLocks;

// The steps of the shell that a ledger operation needs in its middle. The
// shell implements it over its globals; tests give a sheet in memory.
class SheetShell {
  public:
    virtual ~SheetShell() = default;

    // Owner of the operation's message boxes and dialogs.
    virtual platform::TWindow* owner() = 0;
    // The new-sheet step: offers to save a changed sheet, then empties the
    // view. False when the user cancelled (nothing changed).
    virtual bool newSheet() = 0;
    // A new sheet laid out as the welcome sheet.
    virtual void showWelcome() = 0;
    // Makes `path` the current sheet's path: named, not modified, caption.
    virtual void nameSheet(const std::string& path) = 0;
    // The sheet in the view has no file name any more.
    virtual void forgetSheetName() = 0;
    virtual std::string sheetPath() = 0;
    virtual void setCaption(const std::string& caption) = 0;
    // The check mark of Style | Lock Enable.
    virtual void setLockMark(bool checked) = 0;
    // The View menu's switches applied to the sheet.
    virtual void applyViewSwitches() = 0;
    virtual void refreshEditBar() = 0;
    virtual void markModified() = 0;
    // Whether the sheet has changes not yet saved (true when not known).
    virtual bool sheetModified() { return true; }
    // Saves the sheet to its own path; false when it failed (already reported).
    virtual bool saveSheet() = 0;
    // Reports an engine result the way the frame does ("SS Error").
    virtual void reportEngineError(std::int16_t code) = 0;
    // The text of the status bar's state field.
    virtual void showState(const std::string& text) { (void)text; }
    // The hourglass on (true) or the arrow again.
    virtual void setBusy(bool busy) = 0;
    // The locks the program holds on its books; none in tests that keep no locks.
    virtual BookLocks* bookLocks() { return nullptr; }
};

// The steps of a shell with no window: none shows anything, the sheet has no
// name, nothing is saved and engine errors go unseen. Runs without the
// frame (the command line, tests, benchmarks) override what they need.
class WindowlessShell : public SheetShell {
  public:
    platform::TWindow* owner() override { return nullptr; }
    bool newSheet() override { return true; }
    void showWelcome() override {}
    void nameSheet(const std::string&) override {}
    void forgetSheetName() override {}
    std::string sheetPath() override { return ""; }
    void setCaption(const std::string&) override {}
    void setLockMark(bool) override {}
    void applyViewSwitches() override {}
    void refreshEditBar() override {}
    void markModified() override {}
    bool saveSheet() override { return false; }
    void reportEngineError(std::int16_t) override {}
    void setBusy(bool) override {}
};
