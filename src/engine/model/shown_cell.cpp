#include "engine/model/shown_cell.h"

#include "engine/model/sheet.h"

namespace engine {

namespace {

// Format colours come as 0xRRGGBB; styles keep 0x00BBGGRR.
Color fromRgb(uint32_t c) {
    return rgb(uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c));
}

}  // namespace

ShownCell shownCell(const Sheet& sheet, int row, int col, const Style& style,
                    FormatCache& formats) {
    ShownCell out;
    const SheetSettings& set = sheet.settings();
    out.color = style.font.color;
    HAlign align = style.hAlign;

    if (const Cell* c = sheet.cell(row, col); c && !c->isBlank()) {
        const Value& v = c->value();
        const bool hiddenFormula = c->isFormula() && set.protectionEnabled && style.hidden;
        const bool formulaShown = set.showFormulas && c->isFormula() && !hiddenFormula;
        if (formulaShown) {
            // A formula shows as text: left-aligned, running on into empty cells.
            out.text = c->entry();
            align = HAlign::Left;
        } else if (v.isNumber()) {
            out.numeric = true;
            if (v.asNumber() != 0 || set.showZeroValues) {
                FormattedText shown = formats.get(style.numberFormat).formatNumber(v.asNumber());
                out.text = shown.text;
                if (shown.color) out.color = fromRgb(*shown.color);
                if (shown.unshowable) {
                    out.text.assign(1, '#');
                    align = HAlign::Fill;
                }
            }
        } else {
            out.text = sheet.displayText(row, col);
            if (v.isText()) {
                FormattedText shown = formats.get(style.numberFormat).formatText(v.asText());
                if (shown.color) out.color = fromRgb(*shown.color);
            }
        }
        if (align == HAlign::General)
            align = out.numeric                      ? HAlign::Right
                    : (v.isBoolean() || v.isError()) ? HAlign::Center
                                                     : HAlign::Left;
        out.overflow =
            !out.numeric && !style.wrap && align == HAlign::Left && (v.isText() || formulaShown);
    } else if (align == HAlign::General) {
        align = HAlign::Left;
    }
    out.hAlign = align;
    return out;
}

}  // namespace engine
