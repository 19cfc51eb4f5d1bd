// Cut, Copy, Paste and Clear on the selection, and the editing notes.
#include "commands/edit_clipboard.h"

#include "app/sdi_frame.h"
#include "app/shell_globals.h"
#include "platform/core/edit.h"
#include "platform/core/prompts.h"

using namespace platform;

namespace {

// While an entry is open the command does nothing: during a bar edit it
// leaves result 1 for the next error check, during an in-cell edit it shows
// `hint`. True when the command may go on.
bool noOpenEdit(const char* hint) {
    if (bEditBarEdit) {
        sserr = engine::EditInProgress;
        return false;
    }
    if (bInCellEdit) {
        bKeyNote = 1;
        ShowState(hint);
        return false;
    }
    return true;
}

}  // namespace

bool JCopySelection(SDIDecFrame& f) {
    if (!noOpenEdit("In-cell Copy, use Ctrl+c")) return false;
    f.JEditContents();
    sserr = engine::SSEDITCOPY(hview);
    const bool copied = sserr == engine::Ok;
    f.JSSErrorHandler();
    return copied;
}

bool JPasteSelection(SDIDecFrame& f) {
    if (!noOpenEdit("In-cell Paste, use Ctrl+v")) return false;
    f.JEditMark("Paste");
    sserr = engine::SSEDITPASTE(hview);
    const bool pasted = sserr == engine::Ok;
    f.JSSErrorHandler();
    f.JEditContents();
    if (pEDbar) {
        pEDbar->Clear();
        pEDbar->Insert(ActCellEntry);
    }
    if (pasted) IsSSModified = 1;
    return pasted;
}

void SDIDecFrame::CmEditNotes() {
    MessageBox(this,
               "To see some important editing notes, get out of the menu.  Then press Shift+F1.  "
               "Then come back to this menu command and click it.  The help topic is then "
               "presented.",
               "Edit Notes", MessageBoxButtons::Ok, MessageBoxIcon::Warning);
}

void SDIDecFrame::CmEditCut() {
    if (!noOpenEdit("In-cell Cut, use Ctrl+x")) return;
    JEditMark("Cut");
    JEditContents();
    sserr = engine::SSEDITCUT(hview);
    const bool cut = sserr == engine::Ok;
    JSSErrorHandler();
    if (!cut) return;
    if (pEDbar) pEDbar->Clear();
    IsSSModified = 1;
}

void SDIDecFrame::CmEditCopy() {
    JCopySelection(*this);
}

void SDIDecFrame::CmEditPaste() {
    JPasteSelection(*this);
}

void SDIDecFrame::CmEditClear() {
    if (!noOpenEdit("Highlite & use, Ctrl+Del")) {
        if (bInCellEdit) engine::SSSHOWACTIVECELL(hview);
        return;
    }
    JEditMark("Clear");
    sserr = engine::SSEDITCLEAR(hview, 0);
    const bool cleared = sserr == engine::Ok;
    JSSErrorHandler();
    JEditCellToBar();
    if (cleared) IsSSModified = 1;
}
