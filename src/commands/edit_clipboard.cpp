// Cut, Copy, Paste and Clear on the selection, and the editing notes.
#include "commands/edit_clipboard.h"

#include "app/sdi_frame.h"
#include "app/shell_state.h"
#include "commands/command_tables.h"
#include "platform/core/edit.h"
#include "platform/core/prompts.h"
#include "resources/command_ids.h"

using namespace platform;

namespace {

// While an entry is open the command does nothing: during a bar edit it
// leaves result 1 for the next error check, during an in-cell edit it shows
// `hint`. True when the command may go on.
bool noOpenEdit(ShellState& s, const char* hint) {
    if (s.bEditBarEdit) {
        s.sserr = engine::EditInProgress;
        return false;
    }
    if (s.bInCellEdit) {
        s.bKeyNote = 1;
        ShowState(hint);
        return false;
    }
    return true;
}

}  // namespace

bool JCopySelection(SDIDecFrame& f, ShellState& s) {
    if (!noOpenEdit(s, "In-cell Copy, use Ctrl+c")) return false;
    f.JEditContents();
    s.sserr = engine::SSEDITCOPY(s.hview);
    const bool copied = s.sserr == engine::Ok;
    f.JSSErrorHandler();
    return copied;
}

bool JPasteSelection(SDIDecFrame& f, ShellState& s) {
    if (!noOpenEdit(s, "In-cell Paste, use Ctrl+v")) return false;
    f.JEditMark("Paste");
    s.sserr = engine::SSEDITPASTE(s.hview);
    const bool pasted = s.sserr == engine::Ok;
    f.JSSErrorHandler();
    f.JEditContents();
    if (s.pEDbar) {
        s.pEDbar->Clear();
        s.pEDbar->Insert(s.ActCellEntry);
    }
    if (pasted) s.IsSSModified = 1;
    return pasted;
}

void CmEditNotes(SDIDecFrame& frame, ShellState& s) {
    MessageBox(&frame,
               "To see some important editing notes, get out of the menu.  Then press Shift+F1.  "
               "Then come back to this menu command and click it.  The help topic is then "
               "presented.",
               "Edit Notes", MessageBoxButtons::Ok, MessageBoxIcon::Warning);
}

void CmEditCut(SDIDecFrame& frame, ShellState& s) {
    if (!noOpenEdit(s, "In-cell Cut, use Ctrl+x")) return;
    frame.JEditMark("Cut");
    frame.JEditContents();
    s.sserr = engine::SSEDITCUT(s.hview);
    const bool cut = s.sserr == engine::Ok;
    frame.JSSErrorHandler();
    if (!cut) return;
    if (s.pEDbar) s.pEDbar->Clear();
    s.IsSSModified = 1;
}

void CmEditCopy(SDIDecFrame& frame, ShellState& s) {
    JCopySelection(frame, s);
}

void CmEditPaste(SDIDecFrame& frame, ShellState& s) {
    JPasteSelection(frame, s);
}

void CmEditClear(SDIDecFrame& frame, ShellState& s) {
    if (!noOpenEdit(s, "Highlite & use, Ctrl+Del")) {
        if (s.bInCellEdit) engine::SSSHOWACTIVECELL(s.hview);
        return;
    }
    frame.JEditMark("Clear");
    s.sserr = engine::SSEDITCLEAR(s.hview, 0);
    const bool cleared = s.sserr == engine::Ok;
    frame.JSSErrorHandler();
    frame.JEditCellToBar();
    if (cleared) s.IsSSModified = 1;
}

CommandTable editClipboardCommands() {
    return {
        {CM_EDIT_NOTES, CmEditNotes}, {CM_EDIT_CUT, CmEditCut},     {CM_EDIT_COPY, CmEditCopy},
        {CM_EDIT_PASTE, CmEditPaste}, {CM_EDIT_CLEAR, CmEditClear},
    };
}
