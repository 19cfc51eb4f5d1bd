#pragma once

#include <functional>
#include <string>

// How a cell's text is laid in its column, the one rule for the screen grid
// and for printed pages: a fill repeats across the cell as often as it fits,
// a number too wide shows as "#"s across it, a text that may run on spreads
// over the empty cells right of it until it fits. A wrapped text is laid as
// it stands.
namespace platform {

struct CellTextKind {
    bool fill = false;      // repeated across the cell
    bool numeric = false;   // a number: "#"s when it does not fit
    bool overflow = false;  // may run on into the empty cells right of it
    bool wrap = false;      // wrapped inside the cell
};

struct CellTextFit {
    std::string text;  // as drawn
    int columns = 1;   // the cell's own column and those the text runs on into
};

// `room`: the width the cell's column leaves for the text. `runOnRoom(i)`:
// the width the i-th column right of the cell adds when the text may run on
// into it, negative where it may not (that cell shows a text, or the grid or
// page ends there). `width`: a text's width in the cell's font. Widths are
// in one unit, whichever the caller draws in.
CellTextFit fitCellText(const std::string& text, CellTextKind kind, double room,
                        const std::function<double(int)>& runOnRoom,
                        const std::function<double(const std::string&)>& width);

}  // namespace platform
