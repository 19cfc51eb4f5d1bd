// Undo and redo: before a change the whole sheet is copied into a hidden
// view (the undo copy); at the next change, undo or redo, what differs from
// it becomes the newest step of the sheet's undo history in the engine,
// which keeps only the cells (and other parts) that changed.
#include <string>

#include "app/jss_copy.h"
#include "app/sdi_frame.h"
#include "app/shell_globals.h"
#include "engine/view/sheet_controls.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "resources/velm_resources.h"

using namespace platform;

const char* const SDIDecFrame::kTyping = "Typing";

JssCopy::JssCopy(TWindow* parent, int resourceId) : TDialog(parent, resourceId) {
    pSScopy = new TVbxControl(this, IDC_UNDO_COPY_VIEW);
}

JssCopy::~JssCopy() {
    pSScopy = nullptr;
}

void SDIDecFrame::JEditMark(const char* what) {
    if (!undoCopy) {
        undoCopy = new JssCopy(this, velm::kUndoCopyDialog);
        undoCopy->Create();
        long handle = 0;
        if (pSScopy) {
            pSScopy->GetProp("SS", handle);
            if (handle == 0) pSScopy->GetProp(engine::view::PropSS, handle);
        }
        undoCopyHandle = static_cast<engine::SSHandle>(handle);
        sserr = engine::SSSETALLOWEDITHEADERS(undoCopyHandle, 0);
    }
    JUndoSettle();
    sserr = engine::SSCOPYALL(undoCopyHandle, hview);
    JSSErrorHandler();
    undoPending = true;
    undoPendingLabel = what ? what : "";
    IsEditActive = 1;
}

bool SDIDecFrame::JUndoSettle() {
    if (!undoPending) return false;
    undoPending = false;
    std::int16_t recorded = 0;
    engine::SSUNDORECORD(hview, undoCopyHandle, undoPendingLabel.c_str(), &recorded);
    return recorded != 0;
}

void SDIDecFrame::JUndoForget() {
    undoPending = false;
    engine::SSCLEARUNDO(hview);
    IsEditActive = 0;
}

void SDIDecFrame::JUndoCancelTyping() {
    if (undoPending && undoPendingLabel == kTyping) undoPending = false;
    IsEditActive = undoPending || engine::SSGETUNDOSTATE(hview, 0) ? 1 : 0;
}

namespace {

// Undo (redo false) or Redo of the history's step, as Undo has always been
// refused while a cell's entry is being typed.
void undoStep(SDIDecFrame& f, bool redo) {
    if (bEditBarEdit) {
        sserr = engine::EditInProgress;
        return;
    }
    if (bInCellEdit) {
        bKeyNote = 1;
        ShowState(redo ? "In-cell Redo, use Ctrl+y" : "In-cell Undo, use Ctrl+z");
        return;
    }
    // A change that came to nothing is undone by doing nothing.
    const bool pending = f.undoPending;
    if (!f.JUndoSettle() && pending && !redo) return;
    if (!engine::SSGETUNDOSTATE(hview, redo ? 1 : 0)) return;
    std::int16_t row = 1, col = 1;
    engine::SSGETACTIVECELL(hview, &row, &col);
    sserr = engine::SSUNDOSTEP(hview, redo ? 1 : 0);
    engine::SSSETACTIVECELL(hview, row, col);
    f.JSSErrorHandler();
    f.JEditCellToBar();
    IsEditActive = engine::SSGETUNDOSTATE(hview, 0) ? 1 : 0;
    IsSSModified = 1;
}

// "&Undo Replace All \tCtrl+z": the item names the step it takes.
std::string itemText(const char* verb, const std::string& label, const char* keys) {
    return std::string(verb) + (label.empty() ? "" : " " + label) + " \t" + keys;
}

std::string stepLabel(bool redo) {
    char label[128] = "";
    engine::SSGETUNDOLABEL(hview, redo ? 1 : 0, label, sizeof label);
    return label;
}

}  // namespace

void SDIDecFrame::CmEditUndo() {
    undoStep(*this, false);
}

void SDIDecFrame::CmEditRedo() {
    undoStep(*this, true);
}

void SDIDecFrame::CM_EditUndo_Enable(TCommandEnabler& ce) {
    const bool able = undoPending || engine::SSGETUNDOSTATE(hview, 0);
    ce.Enable(able);
    GetMenu().SetMenuItemText(CM_EDIT_UNDO, itemText("&Undo",
                                                     undoPending ? undoPendingLabel
                                                     : able      ? stepLabel(false)
                                                                 : "",
                                                     "Ctrl+z"));
}

void SDIDecFrame::CM_EditRedo_Enable(TCommandEnabler& ce) {
    // A change not yet recorded drops what was undone before it.
    const bool able = !undoPending && engine::SSGETUNDOSTATE(hview, 1);
    ce.Enable(able);
    GetMenu().SetMenuItemText(CM_EDIT_REDO,
                              itemText("&Redo", able ? stepLabel(true) : "", "Ctrl+y"));
}
