#include "engine/printing/printed_cell.h"

#include "engine/model/sheet.h"

namespace engine::printing {

namespace {

// Format colours come as 0xRRGGBB; the surface's as 0x00BBGGRR.
Color fromRgb(uint32_t c) {
    return rgb(uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c));
}

}  // namespace

PrintedCell printedCell(const Sheet& sheet, int row, int col, FormatCache& formats) {
    PrintedCell out;
    const Style& style = sheet.effectiveStyle(row, col);
    const SheetSettings& set = sheet.settings();
    Color color = style.font.color;
    HAlign align = style.hAlign;

    if (const Cell* c = sheet.cell(row, col); c && !c->isBlank()) {
        const Value& v = c->value();
        const bool hiddenFormula = c->isFormula() && set.protectionEnabled && style.hidden;
        if (set.showFormulas && c->isFormula() && !hiddenFormula) {
            out.text = c->entry();
            if (align == HAlign::General) align = HAlign::Left;
        } else if (v.isNumber()) {
            out.numeric = true;
            if (v.asNumber() != 0 || set.showZeroValues) {
                FormattedText shown = formats.get(style.numberFormat).formatNumber(v.asNumber());
                out.text = shown.text;
                if (shown.color) color = fromRgb(*shown.color);
                if (shown.unshowable) {
                    out.text = "#";
                    align = HAlign::Fill;
                }
            }
        } else {
            out.text = sheet.displayText(row, col);
            if (v.isText()) {
                FormattedText shown = formats.get(style.numberFormat).formatText(v.asText());
                if (shown.color) color = fromRgb(*shown.color);
            }
        }
        if (align == HAlign::General)
            align = out.numeric                      ? HAlign::Right
                    : (v.isBoolean() || v.isError()) ? HAlign::Center
                                                     : HAlign::Left;
        out.overflow = !out.numeric && !style.wrap && align == HAlign::Left && v.isText();
    } else if (align == HAlign::General) {
        align = HAlign::Left;
    }

    out.hAlign = align;
    out.vAlign = style.vAlign;
    out.wrap = style.wrap;
    const Font& f = style.font;
    out.font =
        platform::PrintFont{f.face, f.size, f.bold, f.italic, f.underline, f.strikeOut, color};
    out.background = style.background;
    out.shaded = style.shaded;
    out.borders = style.borders;
    return out;
}

}  // namespace engine::printing
