#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/format/number_format.h"
#include "engine/view/sheet_controls.h"
#include "engine/view/view_state.h"
#include "platform/core/grid_presentation.h"

// The behaviour of an "SSView" control: properties, keyboard and mouse
// handling, the in-cell edit and the grid presentation hosts paint from.
namespace engine::view {

class SheetViewModel : public platform::LibraryControlModel, public platform::GridPresentation {
  public:
    explicit SheetViewModel(platform::TVbxControl& control);
    ~SheetViewModel() override;

    // ---- control library
    platform::PropertyValue getProperty(int index) const override;
    bool setProperty(int index, const platform::PropertyValue& value) override;
    bool handleMessage(const platform::Message& msg) override;
    // Losing the focus ends an in-cell edit as Enter would, and raises LostFocus.
    void focusChanged(bool gained) override;

    // ---- the sheet
    SSHandle handle() const { return state_->handle; }
    Sheet* sheet() const;
    // Catches up with the sheet behind the handle: a newly attached or
    // emptied sheet ends the edit and scrolls back; a moved active cell is
    // scrolled into view. Repaints.
    void sheetChanged();
    bool sharesStateWith(const SheetViewModel& other) const { return state_ == other.state_; }

    // ---- in-cell edit
    bool editing() const { return state_->editing(); }
    // Starts an edit of the active cell with `text`; false when the cell is
    // locked or an edit is already under way.
    bool startEdit(std::string text, EditMode mode);
    // Starts an edit of the active cell's entry as shown.
    bool editActiveEntry();
    // Writes the edit into its cell and raises EndEdit. BadEntry keeps the
    // edit open (the user is told); CellLocked drops it. Ok when no edit.
    ResultCode commitEdit();
    // Drops the edit and raises CancelEdit (nothing when no edit).
    void cancelEdit();
    // Typing into the edit from outside (the edit line): starts an edit of
    // the active cell's entry when none is under way.
    void typeText(const std::string& typed);
    void replaceEditText(const std::string& text);
    // Edit keys (Enter, Tab, Esc, arrows, Backspace ...); true when used.
    bool editKey(int key, platform::ShiftState shift);
    // The entry the edit line shows for the active cell (hidden formulas "").
    std::string activeEntryShown() const;

    // ---- moving
    void moveActive(int row, int col, bool extend);
    void scrollTo(int topRow, int leftCol);
    void ensureVisible(int row, int col);
    int pageRows() const;

    // ---- presentation
    int rowCount() const override;
    int colCount() const override;
    int colWidth(int col) const override;
    int rowHeight(int row) const override;
    int rowHeadingWidth() const override;
    int colHeadingHeight() const override;
    std::string colHeading(int col) const override;
    std::string rowHeading(int row) const override;
    platform::GridFont headingFont() const override;
    platform::GridCell cell(int row, int col) const override;
    platform::GridColor backColor() const override;
    platform::GridSwitches switches() const override;
    platform::GridCellRef activeCell() const override;
    std::vector<platform::GridRange> selection() const override;
    platform::GridCellRef topLeft() const override;
    platform::GridEditor editor() const override;

  private:
    void fire(ViewEvent event, std::vector<long> args = {});
    void repaint();
    bool allowSelections() const;
    void onKeyDown(const platform::Message& msg);
    void navigationKey(int key, platform::ShiftState shift);
    void onChar(const platform::Message& msg);
    void onMouse(const platform::Message& msg);
    void onMousePhase(int phase, int row, int col, platform::ShiftState shift);
    void onDoubleClick(const platform::Message& msg);
    void selectDrag(int row, int col);
    void clearSelectionContents();
    void fireSelChange();
    void fireTopLeftIfMoved(int oldTop, int oldLeft);
    bool startHeadingEdit(int col);
    int visibleRowsFrom(int top) const;
    int visibleColsFrom(int left) const;
    platform::Rect viewport() const;

    std::shared_ptr<ViewState> state_;
    mutable FormatCache formats_;
};

// Every live view model (each object on a control has its own).
const std::vector<SheetViewModel*>& liveViews();
// Repaints every view and edit line that shows `sheet`.
void repaintShowing(const Sheet* sheet);

}  // namespace engine::view
