// Keyboard handling of the view: moving, extending the selection, starting,
// typing into and ending the in-cell edit.
#include <algorithm>

#include "engine/view/sheet_view_model.h"
#include "platform/core/virtual_keys.h"

namespace engine::view {

namespace vk = platform::vk;
using platform::ShiftState;

namespace {

bool has(ShiftState state, ShiftState bit) {
    return (int(state) & int(bit)) != 0;
}

}  // namespace

void SheetViewModel::onKeyDown(const platform::Message& msg) {
    fire(EvKeyDown, {msg.key, long(msg.shift)});
    sheetChanged();
    if (!sheet()) return;
    if (editing())
        editKey(msg.key, msg.shift);
    else
        navigationKey(msg.key, msg.shift);
}

void SheetViewModel::navigationKey(int key, ShiftState shift) {
    Sheet* s = sheet();
    const bool shifted = has(shift, platform::ShiftDown);
    const bool ctrl = has(shift, platform::CtrlDown);
    const CellRef active = s->selection().active();
    // The corner that moves: the far end of a Shift selection, else the active cell.
    const bool fromCorner = shifted && state_->extendRow != 0;
    int row = fromCorner ? state_->extendRow : active.row;
    int col = fromCorner ? state_->extendCol : active.col;
    const int lastRow = std::max(s->lastRow(), 1);
    const int lastCol = std::max(s->lastCol(), 1);
    switch (key) {
        case vk::Up:
            moveActive(ctrl ? 1 : row - 1, col, shifted);
            return;
        case vk::Down:
            moveActive(ctrl ? (row < lastRow ? lastRow : kMaxRows) : row + 1, col, shifted);
            return;
        case vk::Left:
            moveActive(row, ctrl ? 1 : col - 1, shifted);
            return;
        case vk::Right:
            moveActive(row, ctrl ? (col < lastCol ? lastCol : kMaxCols) : col + 1, shifted);
            return;
        case vk::PageUp: {
            int page = pageRows();
            scrollTo(state_->topRow - page, state_->leftCol);
            moveActive(row - page, col, shifted);
            return;
        }
        case vk::PageDown: {
            int page = pageRows();
            scrollTo(state_->topRow + page, state_->leftCol);
            moveActive(row + page, col, shifted);
            return;
        }
        case vk::Home:
            moveActive(ctrl ? 1 : row, 1, shifted);
            return;
        case vk::End:
            moveActive(ctrl ? lastRow : row, lastCol, shifted);
            return;
        case vk::Return:
            moveActive(active.row + (shifted ? -1 : 1), active.col, false);
            return;
        case vk::Tab:
            moveActive(active.row, active.col + (shifted ? -1 : 1), false);
            return;
        case vk::F2:
            editActiveEntry();
            return;
        case vk::Back:
            startEdit(std::string(), EditMode::Enter);
            return;
        case vk::Delete:
            clearSelectionContents();
            return;
        default:
            return;
    }
}

bool SheetViewModel::editKey(int key, ShiftState shift) {
    if (!editing()) return false;
    const bool shifted = has(shift, platform::ShiftDown);
    const bool caretKeys = state_->mode == EditMode::Edit;
    CellEditor& ed = state_->editor;
    // Ends the edit, then moves from the edited cell.
    auto commitAndMove = [&](int dRow, int dCol) {
        int row = state_->editRow, col = state_->editCol;
        bool heading = row == 0;
        ResultCode code = commitEdit();
        if (code == BadEntry || heading) return;
        moveActive(row + dRow, col + dCol, false);
    };
    switch (key) {
        case vk::Return:
            commitAndMove(shifted ? -1 : 1, 0);
            return true;
        case vk::Tab:
            commitAndMove(0, shifted ? -1 : 1);
            return true;
        case vk::Escape:
            cancelEdit();
            return true;
        case vk::Up:
            commitAndMove(-1, 0);
            return true;
        case vk::Down:
            commitAndMove(1, 0);
            return true;
        case vk::PageUp:
            commitAndMove(-pageRows(), 0);
            return true;
        case vk::PageDown:
            commitAndMove(pageRows(), 0);
            return true;
        case vk::Left:
            if (caretKeys)
                ed.left();
            else
                commitAndMove(0, -1);
            break;
        case vk::Right:
            if (caretKeys)
                ed.right();
            else
                commitAndMove(0, 1);
            break;
        case vk::Home:
            ed.home();
            break;
        case vk::End:
            ed.end();
            break;
        case vk::Back:
            ed.backspace();
            break;
        case vk::Delete:
            ed.erase();
            break;
        case vk::F2:
            state_->mode = state_->mode == EditMode::Edit ? EditMode::Enter : EditMode::Edit;
            break;
        default:
            return false;
    }
    repaint();
    return true;
}

void SheetViewModel::onChar(const platform::Message& msg) {
    const int code = msg.key ? msg.key : msg.charCode;
    fire(EvKeyPress, {code});
    // Control characters (Enter, Tab, Esc, Backspace, Ctrl+letter) act as keys.
    if (code < 32 || code == 127 || has(msg.shift, platform::CtrlDown) ||
        has(msg.shift, platform::AltDown))
        return;
    sheetChanged();
    std::string typed = utf8Of(code);
    if (typed.empty()) return;
    if (editing()) {
        state_->editor.insert(typed);
        repaint();
        return;
    }
    // Typing replaces the entry.
    if (startEdit(typed, EditMode::Enter)) repaint();
}

void SheetViewModel::clearSelectionContents() {
    Sheet* s = sheet();
    for (const RangeRef& r : s->selection().ranges())
        if (s->anyLocked(r)) return;  // protected: nothing is cleared
    for (const RangeRef& r : s->selection().ranges()) s->clear(r, ClearType::Contents);
    repaint();
}

}  // namespace engine::view
