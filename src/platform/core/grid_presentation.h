#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/library_control.h"
#include "platform/core/message.h"

// How a host paints and drives a grid-like library control (a sheet view)
// without knowing what lies behind it. The control's model implements
// GridPresentation; a host finds it with gridOf(control).
//
// Painting. All indices are 1-based (row 1..rowCount(), column
// 1..colCount()). The host paints the headings (unless switched off), then
// the cells from topLeft() on, as many as fit the control's client area,
// each cell with cell(row, col). Sizes are in pixels; a width or height of 0
// hides that column or row. While editor().active, the editor's text and
// caret are painted over the cell it edits. The model asks for a repaint by
// invalidating its control (the host sees WindowChange::Paint); every state
// below may have changed then. A plain mouse click may also be posted as
// one MsgType::Click with args {row, col} and item -1.
//
// Input. The host posts messages to the control (PostInput, target = the
// control's handle), never calls the model directly:
//   - keys: the usual KeyDown / Char / KeyUp messages;
//   - mouse: gridMouseMessage (press, drag while the button is held, release)
//     and gridDoubleClickMessage, with the cell under the mouse; row 0 means
//     the column heading, column 0 the row heading;
//   - scrolling: gridScrollMessage with the new top-left cell when the user
//     moves a scroll bar or the wheel. The model clamps it and fires its own
//     event; topLeft() then says where the grid stands.
namespace platform {

// Colours are 0x00BBGGRR.
using GridColor = std::uint32_t;
inline constexpr GridColor kGridNoColor = 0xFFFFFFFFu;  // none: the grid's own

struct GridFont {
    std::string face = "Arial";
    double pointSize = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    GridColor color = 0;
    bool operator==(const GridFont&) const = default;
};

// Horizontal alignment as resolved for the cell's value (general alignment
// is already turned into left for text, right for numbers). Fill repeats the
// text across the cell.
enum class GridHAlign : std::uint8_t { Left, Center, Right, Fill };
enum class GridVAlign : std::uint8_t { Bottom, Center, Top };

enum class GridLineStyle : std::uint8_t { None, Thin, Medium, Dashed, Dotted, Thick, Double, Hair };

struct GridLine {
    GridLineStyle style = GridLineStyle::None;
    GridColor color = 0;
    bool operator==(const GridLine&) const = default;
};

struct GridBorders {
    GridLine left, top, right, bottom;
    bool operator==(const GridBorders&) const = default;
};

// One cell as shown.
struct GridCell {
    std::string text;  // the displayed text (UTF-8), after formats and switches
    GridFont font;
    GridHAlign hAlign = GridHAlign::Left;
    GridVAlign vAlign = GridVAlign::Bottom;
    bool wrap = false;      // wrap the text inside the cell
    bool overflow = false;  // the text may run on into empty cells beside it
    bool numeric = false;   // a number: shown as "#" across the cell when it does not fit
    GridColor background = kGridNoColor;  // none: the grid's background
    bool shaded = false;                  // a light pattern over the background
    GridBorders borders;
    bool operator==(const GridCell&) const = default;
};

struct GridCellRef {
    int row = 0;
    int col = 0;
    bool operator==(const GridCellRef&) const = default;
};

// Corners in order: top <= bottom, left <= right.
struct GridRange {
    int top = 1;
    int left = 1;
    int bottom = 1;
    int right = 1;
    bool operator==(const GridRange&) const = default;
};

struct GridSwitches {
    bool gridlines = true;
    bool rowHeadings = true;
    bool colHeadings = true;
    bool hScrollBar = true;
    bool vScrollBar = true;
    bool operator==(const GridSwitches&) const = default;
};

// The in-cell editor, painted over the cell it edits.
struct GridEditor {
    bool active = false;
    GridCellRef cell;
    std::string text;  // UTF-8
    int caret = 0;     // byte offset into text, at a character boundary
    bool operator==(const GridEditor&) const = default;
};

class GridPresentation {
  public:
    virtual ~GridPresentation() = default;

    // ---- extent and sizes (pixels)
    virtual int rowCount() const = 0;
    virtual int colCount() const = 0;
    virtual int colWidth(int col) const = 0;
    virtual int rowHeight(int row) const = 0;
    virtual int rowHeadingWidth() const = 0;   // 0 while row headings are off
    virtual int colHeadingHeight() const = 0;  // 0 while column headings are off

    // ---- headings
    virtual std::string colHeading(int col) const = 0;  // "A", or the column's own text
    virtual std::string rowHeading(int row) const = 0;  // "1"
    virtual GridFont headingFont() const = 0;

    // ---- cells
    virtual GridCell cell(int row, int col) const = 0;
    virtual GridColor backColor() const = 0;  // the grid's background
    virtual GridSwitches switches() const = 0;

    // ---- where the user is
    virtual GridCellRef activeCell() const = 0;
    virtual std::vector<GridRange> selection() const = 0;  // first range first
    virtual GridCellRef topLeft() const = 0;               // first row and column shown
    virtual GridEditor editor() const = 0;
};

// The engine's edit line: a one-line text that shows the active cell's entry
// of the view it belongs to, or the in-cell edit being typed.
class EditLinePresentation {
  public:
    virtual ~EditLinePresentation() = default;
    virtual std::string text() const = 0;  // UTF-8
    virtual int caret() const = 0;         // byte offset, -1 when no caret is shown
    virtual bool editing() const = 0;      // an edit is under way
};

inline GridPresentation* gridOf(const TVbxControl& control) {
    return dynamic_cast<GridPresentation*>(control.Model());
}

inline EditLinePresentation* editLineOf(const TVbxControl& control) {
    return dynamic_cast<EditLinePresentation*>(control.Model());
}

// ---- messages a host posts to a grid control

enum class GridMouse : int { Press = 0, Drag = 1, Release = 2 };

// MsgType::Click; args {row, col}; item = the GridMouse phase; shift: keys held.
inline Message gridMouseMessage(WindowHandle target, GridMouse phase, int row, int col,
                                ShiftState shift = NoShift) {
    Message msg;
    msg.type = MsgType::Click;
    msg.target = target;
    msg.item = static_cast<int>(phase);
    msg.shift = shift;
    msg.args = {row, col};
    return msg;
}

// MsgType::DoubleClick; args {row, col}.
inline Message gridDoubleClickMessage(WindowHandle target, int row, int col) {
    Message msg;
    msg.type = MsgType::DoubleClick;
    msg.target = target;
    msg.args = {row, col};
    return msg;
}

// MsgType::User with id kGridScrollId; args {top row, left column}.
inline constexpr int kGridScrollId = 0x6752;
inline Message gridScrollMessage(WindowHandle target, int topRow, int leftCol) {
    Message msg;
    msg.type = MsgType::User;
    msg.target = target;
    msg.id = kGridScrollId;
    msg.args = {topRow, leftCol};
    return msg;
}

}  // namespace platform
