// One level of undo: a copy of the whole sheet in a hidden view.
#include "app/jss_copy.h"
#include "app/sdi_frame.h"
#include "app/shell_globals.h"
#include "engine/view/sheet_controls.h"
#include "resources/control_ids.h"
#include "resources/velm_resources.h"

using namespace platform;

JssCopy::JssCopy(TWindow* parent, int resourceId) : TDialog(parent, resourceId) {
    pSScopy = new TVbxControl(this, IDC_UNDO_COPY_VIEW);
}

JssCopy::~JssCopy() {
    pSScopy = nullptr;
}

void SDIDecFrame::JEditMark() {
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
    sserr = engine::SSCOPYALL(undoCopyHandle, hview);
    JSSErrorHandler();
    IsEditActive = 1;
}

void SDIDecFrame::CmEditUndo() {
    if (bEditBarEdit) {
        sserr = engine::EditInProgress;
    } else if (bInCellEdit) {
        bKeyNote = 1;
        ShowState("In-cell Undo, use Ctrl+z");
    } else if (IsEditActive) {
        std::int16_t row = 1, col = 1;
        engine::SSGETACTIVECELL(hview, &row, &col);
        sserr = engine::SSCOPYALL(hview, undoCopyHandle);
        engine::SSSETACTIVECELL(hview, row, col);
        JSSErrorHandler();
        JEditCellToBar();
        IsEditActive = 0;
        IsSSModified = 1;
    }
}

void SDIDecFrame::CM_EditUndo_Enable(TCommandEnabler& ce) {
    ce.Enable(IsEditActive != 0);
}
