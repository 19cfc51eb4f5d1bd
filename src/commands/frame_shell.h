#pragma once

#include "ledger/sheet_shell.h"

class SDIDecFrame;
struct ShellState;

// The shell's steps for the ledger, done by the main frame on the view's
// sheet and the document in the shell's state.
class FrameShell : public SheetShell {
  public:
    FrameShell(SDIDecFrame& frame, ShellState& s) : frame_(frame), s_(s) {}

    platform::TWindow* owner() override;
    bool newSheet() override;
    void showWelcome() override;
    void nameSheet(const std::string& path) override;
    void forgetSheetName() override;
    std::string sheetPath() override;
    void setCaption(const std::string& caption) override;
    void setLockMark(bool checked) override;
    void applyViewSwitches() override;
    void refreshEditBar() override;
    void markModified() override;
    bool saveSheet() override;
    bool sheetModified() override;
    BookLocks* bookLocks() override;
    void reportEngineError(std::int16_t code) override;
    void showState(const std::string& text) override;
    void setBusy(bool busy) override;

  private:
    SDIDecFrame& frame_;
    ShellState& s_;
};
