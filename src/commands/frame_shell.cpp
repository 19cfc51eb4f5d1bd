#include "commands/frame_shell.h"

#include <cstring>

#include "app/sdi_frame.h"
#include "app/shell_state.h"
#include "platform/core/cursor.h"
#include "resources/command_ids.h"

platform::TWindow* FrameShell::owner() {
    return &frame_;
}

// The new-sheet step keeps a changed sheet when the user cancels its save
// prompt (or the save fails): the sheet is then still marked changed.
bool FrameShell::newSheet() {
    frame_.CmFileNew();
    return s_.IsSSModified == 0;
}

void FrameShell::showWelcome() {
    frame_.JDocWelcome();
}

void FrameShell::nameSheet(const std::string& path) {
    char buffer[sizeof s_.SheetPath];
    std::strncpy(buffer, path.c_str(), sizeof buffer - 1);
    buffer[sizeof buffer - 1] = '\0';
    frame_.JDissectPathName(buffer);
}

void FrameShell::forgetSheetName() {
    s_.jfb = 0;
}

std::string FrameShell::sheetPath() {
    return s_.jfb ? s_.SheetPath : "";
}

void FrameShell::setCaption(const std::string& caption) {
    frame_.SetCaption(caption);
}

void FrameShell::setLockMark(bool checked) {
    frame_.GetMenu().CheckMenuItem(CM_STYLE_LOCK_ENABLE, checked);
}

void FrameShell::applyViewSwitches() {
    frame_.JUpdateToggles();
}

void FrameShell::refreshEditBar() {
    frame_.JEditCellToBar();
}

void FrameShell::markModified() {
    s_.IsSSModified = 1;
}

bool FrameShell::sheetModified() {
    return s_.IsSSModified != 0;
}

// A save that fails keeps the sheet marked changed (and has said why).
bool FrameShell::saveSheet() {
    frame_.CmFileSaveSS();
    return s_.IsSSModified == 0;
}

BookLocks* FrameShell::bookLocks() {
    return &s_.bookLocks;
}

void FrameShell::reportEngineError(std::int16_t code) {
    if (code == 0) return;
    s_.sserr = code;
    frame_.JSSErrorHandler();
}

void FrameShell::showState(const std::string& text) {
    ShowState(text.c_str());
}

void FrameShell::setBusy(bool busy) {
    frame_.SetCursor(busy ? platform::Cursor::hourglass() : platform::Cursor::arrow());
}
