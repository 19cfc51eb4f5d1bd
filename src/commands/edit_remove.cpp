// Remove the selected rows over the used columns, or the selected columns
// over the used rows, undoably.
#include "app/sdi_frame.h"
#include "app/shell_state.h"
#include "commands/command_tables.h"
#include "resources/command_ids.h"

namespace {

void removeSelected(SDIDecFrame& f, ShellState& s, bool rows) {
    std::int16_t r1 = 1, c1 = 1, r2 = 1, c2 = 1, lastRow = 1, lastCol = 1;
    engine::SSGETSELECTION(s.hview, 0, &r1, &c1, &r2, &c2);
    engine::SSGETLASTROW(s.hview, &lastRow);
    engine::SSGETLASTCOL(s.hview, &lastCol);
    if (lastRow < 1) lastRow = 1;
    if (lastCol < 1) lastCol = 1;
    f.JEditMark(rows ? "Remove Rows" : "Remove Columns");
    if (rows)
        s.sserr = engine::SSSETSELECTION(s.hview, r1, 1, r2, lastCol);
    else
        s.sserr = engine::SSSETSELECTION(s.hview, 1, c1, lastRow, c2);
    if (!s.sserr) s.sserr = engine::SSEDITDELETE(s.hview, rows ? 2 : 1);
    const bool removed = s.sserr == engine::Ok;
    f.JSSErrorHandler();
    f.JEditCellToBar();
    if (removed) s.IsSSModified = 1;
}

}  // namespace

void CmEditRemoveRow(SDIDecFrame& frame, ShellState& s) {
    removeSelected(frame, s, true);
}
void CmEditRemoveCol(SDIDecFrame& frame, ShellState& s) {
    removeSelected(frame, s, false);
}

CommandTable editRemoveCommands() {
    return {
        {CM_EDIT_REMOVE_ROW, CmEditRemoveRow},
        {CM_EDIT_REMOVE_COL, CmEditRemoveCol},
    };
}
