// Remove the selected rows over the used columns, or the selected columns
// over the used rows, undoably.
#include "app/sdi_frame.h"
#include "app/shell_globals.h"
#include "commands/command_tables.h"
#include "resources/command_ids.h"

namespace {

void removeSelected(SDIDecFrame& f, bool rows) {
    std::int16_t r1 = 1, c1 = 1, r2 = 1, c2 = 1, lastRow = 1, lastCol = 1;
    engine::SSGETSELECTION(hview, 0, &r1, &c1, &r2, &c2);
    engine::SSGETLASTROW(hview, &lastRow);
    engine::SSGETLASTCOL(hview, &lastCol);
    if (lastRow < 1) lastRow = 1;
    if (lastCol < 1) lastCol = 1;
    f.JEditMark(rows ? "Remove Rows" : "Remove Columns");
    if (rows)
        sserr = engine::SSSETSELECTION(hview, r1, 1, r2, lastCol);
    else
        sserr = engine::SSSETSELECTION(hview, 1, c1, lastRow, c2);
    if (!sserr) sserr = engine::SSEDITDELETE(hview, rows ? 2 : 1);
    const bool removed = sserr == engine::Ok;
    f.JSSErrorHandler();
    f.JEditCellToBar();
    if (removed) IsSSModified = 1;
}

}  // namespace

void CmEditRemoveRow(SDIDecFrame& frame, ShellState& s) {
    removeSelected(frame, true);
}
void CmEditRemoveCol(SDIDecFrame& frame, ShellState& s) {
    removeSelected(frame, false);
}

CommandTable editRemoveCommands() {
    return {
        {CM_EDIT_REMOVE_ROW, CmEditRemoveRow},
        {CM_EDIT_REMOVE_COL, CmEditRemoveCol},
    };
}
