#include "engine/printing/printed_cell.h"

#include "engine/model/sheet.h"
#include "engine/model/shown_cell.h"

namespace engine::printing {

PrintedCell printedCell(const Sheet& sheet, int row, int col, FormatCache& formats) {
    const Style& style = sheet.effectiveStyle(row, col);
    ShownCell shown = shownCell(sheet, row, col, style, formats);

    PrintedCell out;
    out.text = std::move(shown.text);
    out.hAlign = shown.hAlign;
    out.numeric = shown.numeric;
    out.overflow = shown.overflow;
    out.vAlign = style.vAlign;
    out.wrap = style.wrap;
    const Font& f = style.font;
    out.font = platform::PrintFont{f.face,      f.size,      f.bold,     f.italic,
                                   f.underline, f.strikeOut, shown.color};
    out.background = style.background;
    out.shaded = style.shaded;
    out.borders = style.borders;
    return out;
}

}  // namespace engine::printing
