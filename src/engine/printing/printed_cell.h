#pragma once

#include <string>

#include "engine/format/number_format.h"
#include "engine/model/style.h"
#include "platform/core/print_surface.h"

namespace engine {
class Sheet;
}

// One cell as it prints: how it shows (engine/model/shown_cell.h) with the
// font, vertical alignment, wrapping, background and borders paper adds.
namespace engine::printing {

struct PrintedCell {
    std::string text;
    platform::PrintFont font;
    HAlign hAlign = HAlign::Left;  // never General
    VAlign vAlign = VAlign::Bottom;
    bool wrap = false;
    bool overflow = false;  // a text that may run on into empty cells beside it
    bool numeric = false;   // shown as "#" across the cell when it does not fit
    Color background = kNoColor;
    bool shaded = false;
    Borders borders;
};

PrintedCell printedCell(const Sheet& sheet, int row, int col, FormatCache& formats);

}  // namespace engine::printing
