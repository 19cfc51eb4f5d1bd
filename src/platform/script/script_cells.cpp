// Sheet controls: library controls whose model presents a grid. The mouse
// goes to their cells as a user's would; dumps and checks read what the
// grid shows.
#include <algorithm>

#include "platform/core/application.h"
#include "platform/core/grid_presentation.h"
#include "platform/core/key_state.h"
#include "platform/script/cell_names.h"
#include "platform/script/script_runner.h"
#include "platform/script/window_lookup.h"

namespace platform::script {

namespace {

std::string rangeName(const GridRange& r) {
    // Comparing the names folds a one-cell range into "B3" instead of "B3:B3".
    std::string first = cellName(r.top, r.left), last = cellName(r.bottom, r.right);
    return first == last ? first : first + ":" + last;
}

}  // namespace

TVbxControl& ScriptRunner::sheetControl(const Step& step) {
    if (step.hasControl) {
        TWindow& w = control(step);
        auto* vbx = dynamic_cast<TVbxControl*>(&w);
        // Callers dereference gridOf on the result without a test, so a control that presents no
        // grid must not get past this point.
        if (!vbx || !gridOf(*vbx)) fail(ActionFailed, describeWindow(w) + " is no sheet control");
        return *vbx;
    }
    TWindow* active = activeWindow();
    if (!active) fail(ActionFailed, "no window is open");
    // The first control below the active window that presents a grid.
    std::vector<TWindow*> pending(active->Children().begin(), active->Children().end());
    // Goes level by level: direct children come before grandchildren. The list grows inside the
    // loop, so it is walked by index; an insertion may invalidate iterators.
    for (size_t i = 0; i < pending.size(); ++i) {
        TWindow* w = pending[i];
        if (auto* vbx = dynamic_cast<TVbxControl*>(w); vbx && vbx->IsWindow() && gridOf(*vbx))
            return *vbx;
        pending.insert(pending.end(), w->Children().begin(), w->Children().end());
    }
    fail(ActionFailed, "the active window has no sheet control");
}

void ScriptRunner::cellMouse(const Step& step) {
    TVbxControl& sheet = sheetControl(step);
    GridPresentation& grid = *gridOf(sheet);
    auto at = [&](const std::string& text) {
        // The text must already be a valid name, as a failed parse is not handled here. Headings
        // are allowed: "B" gives row 0, column 2, and "3" gives row 3, column 0.
        const CellName cell = *parseCellName(text, true);
        if (cell.row > grid.rowCount() || cell.col > grid.colCount())
            fail(ActionFailed, "the sheet has no cell " + text);
        return cell;
    };
    // Both ends are checked before anything is posted, so a drag to a missing cell fails without
    // leaving the button pressed.
    const CellName from = at(step.text);
    const CellName to = step.action == Action::DragCells ? at(step.text2) : from;
    if (!usable(sheet)) return;
    const WindowHandle h = sheet.GetHandle();
    if (step.action == Action::DoubleClickCell) {
        PostInput(gridDoubleClickMessage(h, from.row, from.col));
        return;
    }
    // Modifiers go down before the button and up after it.
    const ShiftState mods = static_cast<ShiftState>(step.number);
    // Keys held by an earlier step are not pressed again and, just as important, not released at
    // the end.
    const bool ctrl = (mods & CtrlDown) && !heldKeys_[vk::Control];
    const bool shift = (mods & ShiftDown) && !heldKeys_[vk::Shift];
    const ShiftState held = heldShift() | mods;
    // With Ctrl and Shift both asked for and nothing held, Ctrl goes down with Ctrl alone, then
    // Shift with both. The releases mirror this: Shift goes up with Ctrl still set, then Ctrl with
    // nothing.
    if (ctrl) PostKeyDown(0, vk::Control, heldShift() | CtrlDown, 0);
    if (shift) PostKeyDown(0, vk::Shift, held, 0);
    PostInput(gridMouseMessage(h, GridMouse::Press, from.row, from.col, held));
    if (step.action == Action::DragCells)
        PostInput(gridMouseMessage(h, GridMouse::Drag, to.row, to.col, held));
    // For a plain click the end cell equals the start, so press and release fall on the same cell.
    PostInput(gridMouseMessage(h, GridMouse::Release, to.row, to.col, held));
    if (shift) PostKeyUp(0, vk::Shift, static_cast<ShiftState>(held & ~ShiftDown));
    if (ctrl) PostKeyUp(0, vk::Control, heldShift());
}

std::vector<std::string> ScriptRunner::cellLines(const Step& step) {
    TVbxControl& sheet = sheetControl(step);
    const GridPresentation& grid = *gridOf(sheet);
    const CellRange range = *parseCellRange(step.text);
    std::vector<std::string> lines;
    // Cuts the range to the sheet: "A1:IV16384" on a sheet of 10 rows and 5 columns visits 50
    // cells. A range that starts beyond the last row or column gives no lines.
    const int lastRow = std::min(range.last.row, grid.rowCount());
    const int lastCol = std::min(range.last.col, grid.colCount());
    for (int row = range.first.row; row <= lastRow; ++row)
        for (int col = range.first.col; col <= lastCol; ++col) {
            const std::string text = grid.cell(row, col).text;
            if (!text.empty()) lines.push_back("cell " + cellName(row, col) + " " + quote(text));
        }
    return lines;
}

void ScriptRunner::checkCells(const Step& step) {
    TVbxControl& sheet = sheetControl(step);
    const GridPresentation& grid = *gridOf(sheet);
    if (step.action == Action::ExpectActiveCell) {
        const GridCellRef active = grid.activeCell();
        // Headings are not accepted here, so the expected cell has both a row and a column.
        const CellName want = *parseCellName(step.text);
        if (active.row != want.row || active.col != want.col)
            fail(CheckFailed, "the active cell is " + cellName(active.row, active.col) +
                                  ", expected " + cellName(want.row, want.col));
        return;
    }
    const std::vector<GridRange> selection = grid.selection();
    const CellRange want = *parseCellRange(step.text);
    // The parser has already sorted the corners, so "C5:A1" expects the same selection as "A1:C5".
    const GridRange wanted{want.first.row, want.first.col, want.last.row, want.last.col};
    const std::string found =
        selection.empty() ? std::string("nothing") : rangeName(selection.front());
    // Only the first selected range is compared, and it must match exactly; containing the wanted
    // cells is not enough.
    if (selection.empty() || !(selection.front() == wanted))
        fail(CheckFailed, "the selection is " + found + ", expected " + rangeName(wanted));
}

}  // namespace platform::script
