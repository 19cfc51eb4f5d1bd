// Mouse handling of the view: clicks make a cell active, Shift+click and
// dragging select ranges (while "AllowSelections" is 1), headings select
// whole columns or rows, a double click edits.
#include <algorithm>

#include "engine/view/sheet_view_model.h"

namespace engine::view {

using platform::GridMouse;
using platform::ShiftState;

// Turns a mouse message into press, drag and release phases. The two arguments are the row and
// column, where 0 stands for a heading; messages with fewer are ignored.
void SheetViewModel::onMouse(const platform::Message& msg) {
    if (msg.args.size() < 2) return;
    if (!control_.HasFocus()) {
        control_.SetFocus();
        fire(EvGotFocus);
    }
    sheetChanged();
    if (!sheet()) return;
    // The lower bound is 0, not 1, so that clicks on headings survive the clamp.
    const int row = std::clamp(int(msg.args[0]), 0, kMaxRows);
    const int col = std::clamp(int(msg.args[1]), 0, kMaxCols);
    if (msg.item < 0) {  // a whole click
        onMousePhase(int(GridMouse::Press), row, col, msg.shift);
        onMousePhase(int(GridMouse::Release), row, col, msg.shift);
    } else {
        onMousePhase(msg.item, row, col, msg.shift);
    }
}

// Release and Drag return early; what follows handles a press. pressRow and pressCol remember
// where it landed, as the anchor for later drags and Shift+clicks on headings.
void SheetViewModel::onMousePhase(int phase, int row, int col, ShiftState shift) {
    Sheet* s = sheet();
    if (phase == int(GridMouse::Release)) {
        state_->dragging = false;
        return;
    }
    if (phase == int(GridMouse::Drag)) {
        if (state_->dragging) selectDrag(row, col);
        return;
    }
    // A press elsewhere first commits the edit. BadEntry leaves it open, so the press is dropped
    // and the active cell stays; after CellLocked the press goes on.
    if (editing() && commitEdit() == BadEntry) return;
    const bool extend = (int(shift) & int(platform::ShiftDown)) != 0 && allowSelections();
    // Shift+click on a heading after a press on a heading extends like a drag: column heading 2,
    // then Shift with column heading 5, selects columns 2 to 5 in full.
    if (extend && (row == 0 || col == 0) && (state_->pressRow == 0 || state_->pressCol == 0)) {
        selectDrag(row, col);
    } else if (extend && row > 0 && col > 0) {
        moveActive(row, col, true);
    } else if (row == 0 || col == 0) {
        // A heading: the whole column, row or (the corner) sheet.
        state_->pressRow = row;
        state_->pressCol = col;
        if (!allowSelections()) {
            // Without selections a heading click just activates a cell in view: column heading 4
            // with top row 10 and left column 1 gives row 10, column 4.
            moveActive(std::max(row, state_->topRow), std::max(col, state_->leftCol), false);
        } else {
            int oldTop = state_->topRow, oldLeft = state_->leftCol;
            s->selection().setActive(std::max(row, 1), std::max(col, 1));
            s->selection().select(std::max(row, 1), std::max(col, 1), row == 0 ? kMaxRows : row,
                                  col == 0 ? kMaxCols : col);
            state_->lastActive = s->selection().active();
            // Clearing the far corner makes the next Shift+arrow start from the active cell rather
            // than from an older selection.
            state_->extendRow = state_->extendCol = 0;
            // The other axis is given its current scroll position, so clicking a column heading
            // doesn't jump back to row 1, although the active cell is there.
            if (row > 0) ensureVisible(row, state_->leftCol);
            if (col > 0) ensureVisible(state_->topRow, col);
            fireSelChange();
            fireTopLeftIfMoved(oldTop, oldLeft);
            repaint();
        }
    } else {
        state_->pressRow = row;
        state_->pressCol = col;
        moveActive(row, col, false);
    }
    state_->dragging = allowSelections();
    fire(EvClick, {row, col});
}

// Selects from the remembered press to the given cell. A 0 in the press position means the drag
// began on a heading and spans that whole axis.
void SheetViewModel::selectDrag(int row, int col) {
    Sheet* s = sheet();
    if (!allowSelections()) return;
    int r1 = state_->pressRow, c1 = state_->pressCol;
    int r2 = row, c2 = col;
    if (r1 == 0 && c1 == 0) return;  // the corner already selects everything
    // Drags that start on a heading stretch whole columns or rows.
    if (r1 == 0) {
        r1 = 1;
        r2 = kMaxRows;
        c2 = std::max(c2, 1);
    }
    if (c1 == 0) {
        c1 = 1;
        c2 = kMaxCols;
        r2 = std::max(r2, 1);
    }
    // A drag from a cell onto a heading stops at row or column 1, since 0 isn't a cell.
    r2 = std::max(r2, 1);
    c2 = std::max(c2, 1);
    s->selection().select(r1, c1, r2, c2);
    // Kept so that Shift+arrow in navigationKey() carries on from this corner.
    state_->extendRow = r2;
    state_->extendCol = c2;
    int oldTop = state_->topRow, oldLeft = state_->leftCol;
    // Scrolls to the pointer's cell, not to r2 and c2: in a column drag r2 is kMaxRows, which
    // would throw the window to the sheet's end.
    ensureVisible(std::min(std::max(row, 1), kMaxRows), std::min(std::max(col, 1), kMaxCols));
    fireSelChange();
    fireTopLeftIfMoved(oldTop, oldLeft);
    repaint();
}

void SheetViewModel::onDoubleClick(const platform::Message& msg) {
    if (msg.args.size() < 2) return;
    sheetChanged();
    Sheet* s = sheet();
    if (!s) return;
    const int row = std::clamp(int(msg.args[0]), 0, kMaxRows);
    const int col = std::clamp(int(msg.args[1]), 0, kMaxCols);
    fire(EvDblClick, {row, col});
    // Row 0 is tested before the edit check, so a column heading goes to its own edit; a double
    // click on a row heading does nothing beyond the event.
    if (row == 0) {
        startHeadingEdit(col);
        return;
    }
    if (col == 0 || editing()) return;
    CellRef a = s->selection().active();
    if (a.row != row || a.col != col) moveActive(row, col, false);
    editActiveEntry();
}

}  // namespace engine::view
