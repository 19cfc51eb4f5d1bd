// Fill Down, Right and Selection: the active cell copied, then pasted over
// a range; and Select All over the used area.
#include "app/sdi_frame.h"
#include "app/shell_state.h"
#include "commands/command_tables.h"
#include "commands/edit_clipboard.h"
#include "resources/command_ids.h"

namespace {

// Copies the active cell alone, then pastes it over (r1, c1)-(r2, c2). A
// failed copy stops the fill, so the clipboard's old content (perhaps
// another program's) is never pasted; so does an inverted range.
void fill(SDIDecFrame& f, ShellState& s, std::int16_t r1, std::int16_t c1, std::int16_t r2,
          std::int16_t c2) {
    std::int16_t r = 1, c = 1;
    engine::SSGETACTIVECELL(s.hview, &r, &c);
    if (r2 < r1 || c2 < c1) return;
    engine::SSSETACTIVECELL(s.hview, r, c);
    s.sserr = engine::SSSETSELECTION(s.hview, r, c, r, c);
    if (!JCopySelection(f, s)) {
        f.JSSErrorHandler();
        return;
    }
    s.sserr = engine::SSSETSELECTION(s.hview, r1, c1, r2, c2);
    if (s.sserr) {
        f.JSSErrorHandler();
        return;
    }
    JPasteSelection(f, s);
    f.JSSErrorHandler();
}

std::int16_t lastUsed(ShellState& s, bool row) {
    std::int16_t last = 0;
    if (row)
        engine::SSGETLASTROW(s.hview, &last);
    else
        engine::SSGETLASTCOL(s.hview, &last);
    return last;
}

}  // namespace

void CmEditFillDown(SDIDecFrame& frame, ShellState& s) {
    std::int16_t r = 1, c = 1;
    engine::SSGETACTIVECELL(s.hview, &r, &c);
    fill(frame, s, r, c, lastUsed(s, true), c);
}

void CmEditFillRight(SDIDecFrame& frame, ShellState& s) {
    std::int16_t r = 1, c = 1;
    engine::SSGETACTIVECELL(s.hview, &r, &c);
    fill(frame, s, r, c, r, lastUsed(s, false));
}

void Cm_Edit_Fill_Selection(SDIDecFrame& frame, ShellState& s) {
    std::int16_t r1 = 1, c1 = 1, r2 = 1, c2 = 1;
    engine::SSGETSELECTION(s.hview, 0, &r1, &c1, &r2, &c2);
    fill(frame, s, r1, c1, r2, c2);
}

void Cm_Select_All(SDIDecFrame& frame, ShellState& s) {
    std::int16_t lastRow = lastUsed(s, true), lastCol = lastUsed(s, false);
    if (lastRow < 1) lastRow = 1;
    if (lastCol < 1) lastCol = 1;
    s.sserr = engine::SSSETSELECTION(s.hview, 1, 1, lastRow, lastCol);
    frame.JSSErrorHandler();
}

CommandTable editFillCommands() {
    return {
        {CM_EDIT_FILL_DOWN, CmEditFillDown},
        {CM_EDIT_FILL_RIGHT, CmEditFillRight},
        {CM_EDIT_FILL_SELECTION, Cm_Edit_Fill_Selection},
        {CM_SELECT_ALL, Cm_Select_All},
    };
}
