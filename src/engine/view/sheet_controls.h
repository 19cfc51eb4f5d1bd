#pragma once

// The sheet controls of the control library: the view "SSView" and the edit
// line "SSEdit". Dialog resources name them "VTSS.VBX;SSView;..." and
// "VTSS.VBX;SSEdit;...".
namespace engine::view {

inline constexpr const char* kViewClass = "SSView";
inline constexpr const char* kEditLineClass = "SSEdit";

// Properties of the view, by index. "SS" (the sheet handle) is index 15.
enum ViewProperty : int {
    PropEnabled = 0,
    PropVisible,
    PropPrintArea,         // print areas as typed ("a2:d3, b7:b52"; "" = none)
    PropAllowEditHeaders,  // 1: a double click on a column heading edits its text
    PropAllowAppLaunch,    // kept; the view launches nothing
    PropAllowSelections,   // 1: Shift and the mouse select ranges
    PropRow,               // active cell
    PropCol,
    PropTopRow,  // scroll position: first row and column shown
    PropLeftCol,
    PropMaxRows,  // read-only
    PropMaxCols,  // read-only
    PropText,     // the active cell's entry
    PropEditing,  // read-only: 1 while an in-cell edit is under way
    PropTitle,    // the sheet's title
    PropSS,       // read-only: the sheet handle
    kViewPropertyCount
};

// Events of the view, by index, with their arguments.
enum ViewEvent : int {
    EvClick = 0,  // row, col
    EvDblClick,   // row, col
    EvDragDrop,   // not raised
    EvDragOver,   // not raised
    EvGotFocus,
    EvKeyDown,   // key, shift state
    EvKeyPress,  // character
    EvKeyUp,     // key, shift state
    EvLostFocus,
    EvCancelEdit,  // row, col
    EvSelChange,   // top, left, bottom, right of the first range
    EvStartEdit,   // row, col
    EvEndEdit,     // row, col
    EvStartRecalc,
    EvEndRecalc,
    EvDataRowLoad,     // not raised: the view has no data source
    EvDataNewRow,      // not raised
    EvTopLeftChanged,  // top row, left column
    kViewEventCount
};

// Properties of the edit line.
enum EditLineProperty : int {
    LinePropEnabled = 0,
    LinePropVisible,
    LinePropText,
    kEditLinePropertyCount
};

// Registers both classes with the control library and makes the views
// follow the engine's sheet changes. Safe to call more than once.
void RegisterSheetControls();

}  // namespace engine::view
