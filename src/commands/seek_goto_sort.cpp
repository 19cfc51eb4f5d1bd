// Goto and Sort: the engine's own dialogs on the sheet in the view.
#include "app/sdi_frame.h"
#include "app/shell_globals.h"
#include "engine/dialogs/dialog_calls.h"

void SDIDecFrame::CmSeekGoto() {
    sserr = engine::SSGOTODLG(hview);
    JSSErrorHandler();
}

void SDIDecFrame::CmSeekSort() {
    JEditMark("Sort");
    sserr = engine::SSSORTDLG(hview);
    const bool sorted = sserr == engine::Ok;
    JSSErrorHandler();
    JEditCellToBar();
    if (sorted) IsSSModified = 1;
}
