#include <algorithm>

#include "engine/api/api_support.h"
#include "engine/api/engine_calls.h"
#include "engine/api/sheet_registry.h"
#include "engine/format/builtin_formats.h"
#include "engine/format/number_format.h"

namespace engine {

using api::firstRange;
using api::styleSelection;

namespace {

int16_t formatSelection(SSHandle hss, std::string_view code) {
    Sheet* sheet = sheetOf(hss);
    if (!sheet) return BadHandle;
    std::string stored = code == kFormatGeneral ? std::string() : std::string(code);
    styleSelection(*sheet, [&](Style& s) { s.numberFormat = stored; });
    notifySheetChanged(hss);
    return Ok;
}

bool validBorderStyle(int16_t style) {
    return style >= 0 && style < kBorderStyleCount;
}

}  // namespace

int16_t SSFORMATGENERAL(SSHandle hss) {
    return formatSelection(hss, kFormatGeneral);
}
int16_t SSFORMATCURRENCY0(SSHandle hss) {
    return formatSelection(hss, kFormatCurrency0);
}
int16_t SSFORMATCURRENCY2(SSHandle hss) {
    return formatSelection(hss, kFormatCurrency2);
}
int16_t SSFORMATFIXED(SSHandle hss) {
    return formatSelection(hss, kFormatFixed0);
}
int16_t SSFORMATFIXED2(SSHandle hss) {
    return formatSelection(hss, kFormatFixed2);
}
int16_t SSFORMATPERCENT(SSHandle hss) {
    return formatSelection(hss, kFormatPercent0);
}
int16_t SSFORMATFRACTION(SSHandle hss) {
    return formatSelection(hss, kFormatFraction1);
}
int16_t SSFORMATSCIENTIFIC(SSHandle hss) {
    return formatSelection(hss, kFormatScientific);
}
int16_t SSFORMATMDYY(SSHandle hss) {
    return formatSelection(hss, kFormatMDYY);
}
int16_t SSFORMATHMMAMPM(SSHandle hss) {
    return formatSelection(hss, kFormatHMMAMPM);
}

int16_t SSFORMATCUSTOM(SSHandle hss, const char* code) {
    if (!sheetOf(hss)) return BadHandle;
    if (!code) return BadArgument;
    if (!NumberFormat::compile(code)) return BadEntry;
    return formatSelection(hss, code);
}

int16_t SSSETFONT(SSHandle hss, const char* face, int16_t size, int16_t bold, int16_t italic,
                  int16_t underline, int16_t strikeOut, SSColor color, int16_t outline,
                  int16_t shadow) {
    Sheet* sheet = sheetOf(hss);
    if (!sheet) return BadHandle;
    if (!face || !*face || size < 1 || size > 409) return BadArgument;
    Font font;
    font.face = face;
    font.size = size;
    font.bold = bold != 0;
    font.italic = italic != 0;
    font.underline = underline != 0;
    font.strikeOut = strikeOut != 0;
    font.color = color & 0xFFFFFF;
    font.outline = outline != 0;
    font.shadow = shadow != 0;
    styleSelection(*sheet, [&](Style& s) { s.font = font; });
    notifySheetChanged(hss);
    return Ok;
}

int16_t SSSETBORDER(SSHandle hss, int16_t outlineStyle, int16_t innerHorizontalStyle,
                    int16_t innerVerticalStyle, int16_t shade, SSColor outlineColor,
                    SSColor innerColor) {
    Sheet* sheet = sheetOf(hss);
    if (!sheet) return BadHandle;
    if (!validBorderStyle(outlineStyle) || !validBorderStyle(innerHorizontalStyle) ||
        !validBorderStyle(innerVerticalStyle))
        return BadArgument;
    BorderLine outline{BorderStyle(outlineStyle), outlineColor & 0xFFFFFF};
    BorderLine horizontal{BorderStyle(innerHorizontalStyle), innerColor & 0xFFFFFF};
    BorderLine vertical{BorderStyle(innerVerticalStyle), innerColor & 0xFFFFFF};
    sheet->setBorder(firstRange(*sheet), outline, horizontal, vertical, shade != 0);
    notifySheetChanged(hss);
    return Ok;
}

int16_t SSSETALIGNMENT(SSHandle hss, int16_t horizontal, int16_t vertical, int16_t wrap) {
    Sheet* sheet = sheetOf(hss);
    if (!sheet) return BadHandle;
    if (horizontal < 0 || horizontal > 4 || vertical < 0 || vertical > 2) return BadArgument;
    styleSelection(*sheet, [&](Style& s) {
        s.hAlign = HAlign(horizontal);
        s.vAlign = VAlign(vertical);
        s.wrap = wrap != 0;
    });
    notifySheetChanged(hss);
    return Ok;
}

int16_t SSSETBACKCOLOR(SSHandle hss, SSColor color) {
    Sheet* sheet = sheetOf(hss);
    if (!sheet) return BadHandle;
    RangeRef all{CellRef{1, 1}, CellRef{int16_t(kMaxRows), int16_t(kMaxCols)}};
    sheet->applyStyle(all, [&](Style& s) { s.background = color & 0xFFFFFF; });
    notifySheetChanged(hss);
    return Ok;
}

int16_t SSSETSELBACKCOLOR(SSHandle hss, SSColor color) {
    Sheet* sheet = sheetOf(hss);
    if (!sheet) return BadHandle;
    styleSelection(*sheet, [&](Style& s) { s.background = color & 0xFFFFFF; });
    notifySheetChanged(hss);
    return Ok;
}

int16_t SSSETCOLTEXT(SSHandle hss, int16_t col, const char* text) {
    Sheet* sheet = sheetOf(hss);
    if (!sheet) return BadHandle;
    if (!text || col < 1 || col > kMaxCols) return BadArgument;
    sheet->setColText(col, text);
    notifySheetChanged(hss);
    return Ok;
}

int16_t SSGETCOLTEXT(SSHandle hss, int16_t col, char* buffer, int16_t length) {
    Sheet* sheet = sheetOf(hss);
    if (!sheet) return BadHandle;
    if (!buffer || length < 1 || col < 1 || col > kMaxCols) return BadArgument;
    return api::copyText(sheet->colText(col), buffer, length);
}

int16_t SSSETCOLWIDTH(SSHandle hss, int16_t firstCol, int16_t lastCol, int16_t width,
                      int16_t autoFit) {
    Sheet* sheet = sheetOf(hss);
    if (!sheet) return BadHandle;
    if (firstCol < 1 || lastCol < firstCol || lastCol > kMaxCols) return BadArgument;
    if (!autoFit && width < 0) return BadArgument;
    const int lastRow = autoFit ? sheet->lastRow() : 0;
    for (int col = firstCol; col <= lastCol; ++col) {
        int w = width;
        if (autoFit) {
            size_t widest = 0;
            for (int row = 1; row <= lastRow; ++row) {
                widest = std::max(widest, sheet->displayText(row, col).size());
            }
            w = widest ? int(widest + 1) * 256 : kDefaultColWidth;
        }
        sheet->setColWidth(col, w);
    }
    notifySheetChanged(hss);
    return Ok;
}

int16_t SSSETROWHEIGHT(SSHandle hss, int16_t firstRow, int16_t lastRow, int16_t height) {
    Sheet* sheet = sheetOf(hss);
    if (!sheet) return BadHandle;
    if (firstRow < 1 || lastRow < firstRow || height < 0) return BadArgument;
    for (int row = firstRow; row <= lastRow; ++row) sheet->setRowHeight(row, height);
    notifySheetChanged(hss);
    return Ok;
}

int16_t SSGETCELLLOCKED(SSHandle hss, int16_t row, int16_t col, int16_t* locked) {
    Sheet* sheet = sheetOf(hss);
    if (!sheet) return BadHandle;
    if (!locked || row < 1 || row > kMaxRows || col < 1 || col > kMaxCols) return BadArgument;
    *locked = sheet->isLocked(row, col) ? 1 : 0;
    return Ok;
}

int16_t SSSETPROTECTION(SSHandle hss, int16_t locked, int16_t hidden) {
    Sheet* sheet = sheetOf(hss);
    if (!sheet) return BadHandle;
    styleSelection(*sheet, [&](Style& s) {
        s.locked = locked != 0;
        s.hidden = hidden != 0;
    });
    notifySheetChanged(hss);
    return Ok;
}

}  // namespace engine
