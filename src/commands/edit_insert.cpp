// Insert one blank row or column at the active cell, undoable.
#include "app/sdi_frame.h"
#include "app/shell_globals.h"

namespace {

void insertAt(SDIDecFrame& f, bool row) {
    f.JEditMark();
    std::int16_t r = 1, c = 1, lastRow = 1, lastCol = 1;
    engine::SSGETACTIVECELL(hview, &r, &c);
    engine::SSGETLASTROW(hview, &lastRow);
    engine::SSGETLASTCOL(hview, &lastCol);
    if (lastRow < 1) lastRow = 1;
    if (lastCol < 1) lastCol = 1;
    if (row)
        sserr = engine::SSSETSELECTION(hview, r, 1, r, lastCol);
    else
        sserr = engine::SSSETSELECTION(hview, 1, c, lastRow, c);
    sserr = engine::SSEDITINSERT(hview, row ? 2 : 1);
    f.JSSErrorHandler();
    f.JEditCellToBar();
    IsSSModified = 1;
}

}  // namespace

void SDIDecFrame::CmEditInsertRow() {
    insertAt(*this, true);
}
void SDIDecFrame::CmEditInsertCol() {
    insertAt(*this, false);
}
