#pragma once

#include <memory>

#include "engine/api/engine_calls.h"
#include "engine/model/sheet.h"
#include "engine/view/cell_editor.h"

// What all objects on one view control share: the sheet handle, the scroll
// position, the in-cell edit, the selection being extended and the switches
// kept by the control itself.
namespace engine::view {

enum class EditMode {
    None,
    Enter,  // started by typing: arrow keys commit and move
    Edit,   // started with F2 or a double click: arrow keys move the caret
};

struct ViewState {
    ViewState();
    ~ViewState();
    ViewState(const ViewState&) = delete;
    ViewState& operator=(const ViewState&) = delete;

    SSHandle handle = 0;
    std::weak_ptr<Sheet> shown;  // the sheet last seen behind the handle
    CellRef lastActive;          // active cell last seen, to scroll it into view
    int topRow = 1;
    int leftCol = 1;

    EditMode mode = EditMode::None;
    int editRow = 0;  // 0: a column heading is being edited
    int editCol = 0;
    CellEditor editor;
    // The edit started from the cell's entry as shown (F2, a double click):
    // ending it unchanged writes nothing, so a hidden formula survives.
    bool fromEntry = false;
    std::string startText;

    // The moving corner of a Shift selection; row 0 when none.
    int extendRow = 0;
    int extendCol = 0;

    bool dragging = false;
    int pressRow = 0;  // 0: the press was on a column heading
    int pressCol = 0;  // 0: on a row heading

    bool allowSelections = true;
    bool allowAppLaunch = false;  // kept for the program; the view launches nothing

    bool editing() const { return mode != EditMode::None; }
};

}  // namespace engine::view
