// Goto and Sort: the engine's own dialogs on the sheet in the view.
#include "app/sdi_frame.h"
#include "app/shell_state.h"
#include "commands/command_tables.h"
#include "engine/dialogs/dialog_calls.h"
#include "resources/command_ids.h"

void CmSeekGoto(SDIDecFrame& frame, ShellState& s) {
    s.sserr = engine::SSGOTODLG(s.hview);
    frame.JSSErrorHandler();
}

void CmSeekSort(SDIDecFrame& frame, ShellState& s) {
    frame.JEditMark("Sort");
    s.sserr = engine::SSSORTDLG(s.hview);
    // Noted before the error handler runs. The sheet is marked changed only for a sort the engine
    // reported as done; a cancelled or failed one leaves the flag as it was.
    const bool sorted = s.sserr == engine::Ok;
    frame.JSSErrorHandler();
    frame.JEditCellToBar();
    if (sorted) s.IsSSModified = 1;
}

CommandTable seekGotoSortCommands() {
    return {
        {CM_SEEK_GOTO, CmSeekGoto},
        {CM_SEEK_SORT, CmSeekSort},
    };
}
