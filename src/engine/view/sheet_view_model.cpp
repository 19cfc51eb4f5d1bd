#include "engine/view/sheet_view_model.h"

#include <algorithm>

#include "engine/api/sheet_registry.h"
#include "engine/view/edit_line_model.h"
#include "platform/core/prompts.h"

namespace engine::view {

using platform::propertyAsLong;
using platform::propertyAsText;
using platform::PropertyValue;

namespace {

// The room a scroll bar takes beside the cells, as wide as the hosts' widest.
constexpr int kScrollBarPixels = 16;

std::vector<SheetViewModel*>& views() {
    static std::vector<SheetViewModel*> list;
    return list;
}

// How many rows (or columns) from `first` fit whole in `room` pixels; at
// least one.
template <typename Size>
int linesShown(int room, int first, int last, Size size) {
    int count = 0;
    for (int line = first; line <= last; ++line) {
        int extent = size(line);
        if (extent > room && count > 0) break;
        room -= extent;
        ++count;
        if (room <= 0) break;
    }
    return std::max(count, 1);
}

}  // namespace

const std::vector<SheetViewModel*>& liveViews() {
    return views();
}

void repaintShowing(const Sheet* sheet) {
    if (!sheet || !sheet->settings().repaint) return;
    for (SheetViewModel* view : views())
        if (view->sheet() == sheet) view->control().Invalidate();
    repaintEditLines(sheet);
}

SheetViewModel::SheetViewModel(platform::TVbxControl& control) : LibraryControlModel(control) {
    // Objects on the same control (same window, same id) are one view.
    if (control.Parent()) {
        for (SheetViewModel* view : views()) {
            platform::TVbxControl& other = view->control();
            if (&other != &control && other.Parent() == control.Parent() &&
                other.GetId() == control.GetId()) {
                state_ = view->state_;
                break;
            }
        }
    }
    if (!state_) state_ = std::make_shared<ViewState>();
    views().push_back(this);
}

SheetViewModel::~SheetViewModel() {
    auto& list = views();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

Sheet* SheetViewModel::sheet() const {
    return sheetOf(state_->handle);
}

// ---- properties ---------------------------------------------------------

PropertyValue SheetViewModel::getProperty(int index) const {
    const Sheet* s = sheet();
    switch (index) {
        case PropEnabled:
            return PropertyValue(long(control_.IsWindowEnabled()));
        case PropVisible:
            return PropertyValue(long(control_.IsWindowVisible()));
        case PropPrintArea:
            return PropertyValue(s ? s->printAreaText() : std::string());
        case PropAllowEditHeaders:
            return PropertyValue(long(s && s->settings().allowEditHeaders));
        case PropRow:
            return PropertyValue(long(s ? s->selection().active().row : 0));
        case PropCol:
            return PropertyValue(long(s ? s->selection().active().col : 0));
        case PropTopRow:
            return PropertyValue(long(state_->topRow));
        case PropLeftCol:
            return PropertyValue(long(state_->leftCol));
        case PropText:
            return PropertyValue(
                s ? s->entry(s->selection().active().row, s->selection().active().col)
                  : std::string());
        case PropEditing:
            return PropertyValue(long(editing()));
        case PropTitle:
            return PropertyValue(s ? s->settings().title : std::string());
        case PropSS:
            return PropertyValue(long(state_->handle));
        case PropAllowAppLaunch:
            return PropertyValue(long(state_->allowAppLaunch));
        case PropAllowSelections:
            return PropertyValue(long(state_->allowSelections));
        case PropMaxRows:
            return PropertyValue(long(kMaxRows));
        case PropMaxCols:
            return PropertyValue(long(kMaxCols));
        default:
            return PropertyValue(0L);
    }
}

bool SheetViewModel::setProperty(int index, const PropertyValue& value) {
    Sheet* s = sheet();
    switch (index) {
        case PropEnabled:
            control_.EnableWindow(propertyAsLong(value) != 0);
            return true;
        case PropVisible:
            control_.Show(propertyAsLong(value) != 0);
            return true;
        case PropPrintArea:
            if (!s) return false;
            s->setPrintArea(propertyAsText(value));
            return true;
        case PropAllowEditHeaders:
            if (!s) return false;
            s->settings().allowEditHeaders = propertyAsLong(value) != 0;
            return true;
        case PropAllowAppLaunch:
            state_->allowAppLaunch = propertyAsLong(value) != 0;
            return true;
        case PropAllowSelections:
            state_->allowSelections = propertyAsLong(value) != 0;
            return true;
        case PropRow:
        case PropCol: {
            if (!s || editing()) return false;
            CellRef a = s->selection().active();
            long n = propertyAsLong(value);
            int row = index == PropRow ? int(n) : a.row;
            int col = index == PropCol ? int(n) : a.col;
            if (!inSheet(row, col)) return false;
            moveActive(row, col, false);
            return true;
        }
        case PropTopRow:
            scrollTo(int(propertyAsLong(value)), state_->leftCol);
            return true;
        case PropLeftCol:
            scrollTo(state_->topRow, int(propertyAsLong(value)));
            return true;
        case PropText: {
            if (!s || editing()) return false;
            CellRef a = s->selection().active();
            if (s->isLocked(a.row, a.col)) return false;
            if (s->setEntry(a.row, a.col, propertyAsText(value)) == BadEntry) return false;
            repaintShowing(s);
            return true;
        }
        case PropTitle:
            if (!s) return false;
            s->settings().title = propertyAsText(value);
            return true;
        default:
            return false;  // read-only
    }
}

bool SheetViewModel::allowSelections() const {
    return state_->allowSelections;
}

// ---- messages -----------------------------------------------------------

bool SheetViewModel::handleMessage(const platform::Message& msg) {
    using platform::MsgType;
    // A disabled view takes no input (and raises no events for it).
    if (!control_.IsWindowEnabled() && msg.type != MsgType::User) return true;
    switch (msg.type) {
        case MsgType::KeyDown:
            onKeyDown(msg);
            return true;
        case MsgType::KeyUp:
            fire(EvKeyUp, {msg.key, long(msg.shift)});
            return true;
        case MsgType::Char:
            onChar(msg);
            return true;
        case MsgType::Click:
            onMouse(msg);
            return true;
        case MsgType::DoubleClick:
            onDoubleClick(msg);
            return true;
        case MsgType::SetFocus:
            if (!control_.HasFocus()) fire(EvGotFocus);
            return false;  // the window takes the focus too
        case MsgType::User:
            if (msg.id != platform::kGridScrollId || msg.args.size() < 2) return false;
            sheetChanged();
            scrollTo(int(msg.args[0]), int(msg.args[1]));
            return true;
        default:
            return false;
    }
}

void SheetViewModel::fire(ViewEvent event, std::vector<long> args) {
    control_.FireEvent(event, std::move(args));
}

void SheetViewModel::repaint() {
    if (const Sheet* s = sheet())
        repaintShowing(s);
    else
        control_.Invalidate();
}

void SheetViewModel::sheetChanged() {
    std::shared_ptr<Sheet> now = sharedSheetOf(state_->handle);
    if (!now) return;
    if (state_->shown.lock() != now) {
        state_->shown = now;
        bool wasEditing = editing();
        int row = state_->editRow, col = state_->editCol;
        state_->mode = EditMode::None;
        state_->extendRow = state_->extendCol = 0;
        state_->dragging = false;
        state_->lastActive = now->selection().active();
        int oldTop = state_->topRow, oldLeft = state_->leftCol;
        state_->topRow = state_->leftCol = 1;
        ensureVisible(state_->lastActive.row, state_->lastActive.col);
        if (wasEditing) fire(EvCancelEdit, {row, col});
        fireTopLeftIfMoved(oldTop, oldLeft);
    } else if (!(now->selection().active() == state_->lastActive)) {
        state_->lastActive = now->selection().active();
        state_->extendRow = state_->extendCol = 0;
        int oldTop = state_->topRow, oldLeft = state_->leftCol;
        ensureVisible(state_->lastActive.row, state_->lastActive.col);
        fireTopLeftIfMoved(oldTop, oldLeft);
    }
    if (now->settings().repaint) control_.Invalidate();
}

// ---- in-cell edit -------------------------------------------------------

bool SheetViewModel::startEdit(std::string text, EditMode mode) {
    Sheet* s = sheet();
    if (!s || editing() || mode == EditMode::None) return false;
    CellRef a = s->selection().active();
    if (s->isLocked(a.row, a.col)) return false;
    state_->mode = mode;
    state_->editRow = a.row;
    state_->editCol = a.col;
    state_->fromEntry = false;
    state_->startText = text;
    state_->editor.start(std::move(text));
    fire(EvStartEdit, {a.row, a.col});
    repaint();
    return true;
}

bool SheetViewModel::editActiveEntry() {
    if (!startEdit(activeEntryShown(), EditMode::Edit)) return false;
    state_->fromEntry = true;
    return true;
}

bool SheetViewModel::startHeadingEdit(int col) {
    Sheet* s = sheet();
    if (!s || editing() || !s->settings().allowEditHeaders || col < 1 || col > kMaxCols)
        return false;
    state_->mode = EditMode::Edit;
    state_->editRow = 0;
    state_->editCol = col;
    state_->editor.start(s->colText(col));
    fire(EvStartEdit, {0, col});
    repaint();
    return true;
}

void SheetViewModel::focusChanged(bool gained) {
    if (gained) return;
    if (editing()) commitEdit();
    fire(EvLostFocus);
}

ResultCode SheetViewModel::commitEdit() {
    Sheet* s = sheet();
    if (!editing()) return Ok;
    int row = state_->editRow, col = state_->editCol;
    if (!s) {
        state_->mode = EditMode::None;
        return BadHandle;
    }
    ResultCode code = Ok;
    if (row == 0) {
        s->setColText(col, state_->editor.text());
    } else {
        if (s->isLocked(row, col)) {
            // Protection came on while the edit was open: the cell keeps its entry.
            state_->mode = EditMode::None;
            fire(EvCancelEdit, {row, col});
            repaint();
            return CellLocked;
        }
        const bool unchanged = state_->fromEntry && state_->editor.text() == state_->startText;
        const bool recalc = !unchanged && s->settings().calc.autoRecalc;
        if (recalc) fire(EvStartRecalc);
        if (!unchanged) code = s->setEntry(row, col, state_->editor.text());
        if (recalc) fire(EvEndRecalc);
        if (code == BadEntry) {
            platform::MessageBox(
                &control_,
                "The formula contains an error. Correct it, or press Esc to cancel the entry.",
                "Entry Error", platform::MessageBoxButtons::Ok, platform::MessageBoxIcon::Error);
            state_->mode = EditMode::Edit;
            repaint();
            return BadEntry;
        }
    }
    state_->mode = EditMode::None;
    fire(EvEndEdit, {row, col});
    repaint();
    return code;
}

void SheetViewModel::cancelEdit() {
    if (!editing()) return;
    state_->mode = EditMode::None;
    fire(EvCancelEdit, {state_->editRow, state_->editCol});
    repaint();
}

std::string SheetViewModel::activeEntryShown() const {
    const Sheet* s = sheet();
    if (!s) return {};
    CellRef a = s->selection().active();
    const Cell* c = s->cell(a.row, a.col);
    if (c && c->isFormula() && s->settings().protectionEnabled &&
        s->effectiveStyle(a.row, a.col).hidden)
        return {};
    return s->entry(a.row, a.col);
}

void SheetViewModel::typeText(const std::string& typed) {
    if (!editing() && !editActiveEntry()) return;
    state_->editor.insert(typed);
    repaint();
}

void SheetViewModel::replaceEditText(const std::string& text) {
    if (!editing() && !startEdit(std::string(), EditMode::Edit)) return;
    state_->editor.setText(text);
    repaint();
}

// ---- moving -------------------------------------------------------------

void SheetViewModel::moveActive(int row, int col, bool extend) {
    Sheet* s = sheet();
    if (!s) return;
    row = std::clamp(row, 1, kMaxRows);
    col = std::clamp(col, 1, kMaxCols);
    if (extend && allowSelections()) {
        CellRef a = s->selection().active();
        s->selection().select(a.row, a.col, row, col);
        state_->extendRow = row;
        state_->extendCol = col;
    } else {
        s->selection().setActive(row, col);
        state_->extendRow = state_->extendCol = 0;
    }
    state_->lastActive = s->selection().active();
    int oldTop = state_->topRow, oldLeft = state_->leftCol;
    ensureVisible(row, col);
    fireSelChange();
    fireTopLeftIfMoved(oldTop, oldLeft);
    repaint();
}

void SheetViewModel::fireSelChange() {
    const Sheet* s = sheet();
    if (!s) return;
    const RangeRef& r = s->selection().first();
    fire(EvSelChange, {r.first.row, r.first.col, r.last.row, r.last.col});
}

void SheetViewModel::fireTopLeftIfMoved(int oldTop, int oldLeft) {
    if (oldTop != state_->topRow || oldLeft != state_->leftCol)
        fire(EvTopLeftChanged, {state_->topRow, state_->leftCol});
}

void SheetViewModel::scrollTo(int topRow, int leftCol) {
    int oldTop = state_->topRow, oldLeft = state_->leftCol;
    state_->topRow = std::clamp(topRow, 1, kMaxRows);
    state_->leftCol = std::clamp(leftCol, 1, kMaxCols);
    fireTopLeftIfMoved(oldTop, oldLeft);
    if (oldTop != state_->topRow || oldLeft != state_->leftCol) repaint();
}

platform::Rect SheetViewModel::viewport() const {
    platform::Rect r = control_.GetClientRect();
    // Not laid out yet: a typical window.
    if (r.width <= 0 || r.height <= 0) r = {0, 0, 640, 400};
    // The cells show beside the scroll bars, not under them.
    if (const Sheet* s = sheet()) {
        if (s->settings().showVScrollBar != 0) r.width = std::max(0, r.width - kScrollBarPixels);
        if (s->settings().showHScrollBar != 0) r.height = std::max(0, r.height - kScrollBarPixels);
    }
    return r;
}

int SheetViewModel::visibleRowsFrom(int top) const {
    return linesShown(viewport().height - colHeadingHeight(), top, kMaxRows,
                      [this](int row) { return rowHeight(row); });
}

int SheetViewModel::visibleColsFrom(int left) const {
    return linesShown(viewport().width - rowHeadingWidth(), left, kMaxCols,
                      [this](int col) { return colWidth(col); });
}

int SheetViewModel::pageRows() const {
    return visibleRowsFrom(state_->topRow);
}

void SheetViewModel::ensureVisible(int row, int col) {
    if (row < state_->topRow) {
        state_->topRow = row;
    } else if (row >= state_->topRow + visibleRowsFrom(state_->topRow)) {
        // The highest top row that still shows `row` at the bottom.
        int room = viewport().height - colHeadingHeight() - rowHeight(row);
        int top = row;
        while (top > 1 && rowHeight(top - 1) <= room) room -= rowHeight(--top);
        state_->topRow = top;
    }
    if (col < state_->leftCol) {
        state_->leftCol = col;
    } else if (col >= state_->leftCol + visibleColsFrom(state_->leftCol)) {
        int room = viewport().width - rowHeadingWidth() - colWidth(col);
        int left = col;
        while (left > 1 && colWidth(left - 1) <= room) room -= colWidth(--left);
        state_->leftCol = left;
    }
}

}  // namespace engine::view
