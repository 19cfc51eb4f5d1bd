#pragma once

#include <string>

#include "engine/format/number_format.h"
#include "engine/model/style.h"

namespace engine {

class Sheet;

// A cell as it shows, on screen and on paper: the displayed text under its
// format and the sheet's switches, the colour it shows in and the alignment
// resolved for its value.
struct ShownCell {
    std::string text;
    Color color = 0;               // the font's, or the one its format gives
    HAlign hAlign = HAlign::Left;  // never General
    bool numeric = false;          // shown as "#" across the cell when it does not fit
    bool overflow = false;         // a text that may run on into empty cells beside it
};

// `style` is the cell's effective style.
ShownCell shownCell(const Sheet& sheet, int row, int col, const Style& style, FormatCache& formats);

}  // namespace engine
