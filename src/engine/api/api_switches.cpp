#include "engine/api/api_support.h"
#include "engine/api/engine_calls.h"
#include "engine/api/sheet_registry.h"

namespace engine {

namespace {

template <typename Set>
int16_t setSwitch(SSHandle hss, Set set) {
    Sheet* sheet = sheetOf(hss);
    if (!sheet) return BadHandle;
    set(sheet->settings());
    notifySheetChanged(hss);
    return Ok;
}

}  // namespace

int16_t SSSETENABLEPROTECTION(SSHandle hss, int16_t enable) {
    return setSwitch(hss, [&](SheetSettings& s) { s.protectionEnabled = enable != 0; });
}
int16_t SSSETALLOWEDITHEADERS(SSHandle hss, int16_t allow) {
    return setSwitch(hss, [&](SheetSettings& s) { s.allowEditHeaders = allow != 0; });
}
int16_t SSSETSHOWFORMULAS(SSHandle hss, int16_t show) {
    return setSwitch(hss, [&](SheetSettings& s) { s.showFormulas = show != 0; });
}
int16_t SSSETSHOWGRIDLINES(SSHandle hss, int16_t show) {
    return setSwitch(hss, [&](SheetSettings& s) { s.showGridlines = show != 0; });
}
int16_t SSSETSHOWZEROVALUES(SSHandle hss, int16_t show) {
    return setSwitch(hss, [&](SheetSettings& s) { s.showZeroValues = show != 0; });
}
int16_t SSSETSHOWCOLHEADING(SSHandle hss, int16_t show) {
    return setSwitch(hss, [&](SheetSettings& s) { s.showColHeading = show != 0; });
}
int16_t SSSETSHOWROWHEADING(SSHandle hss, int16_t show) {
    return setSwitch(hss, [&](SheetSettings& s) { s.showRowHeading = show != 0; });
}
int16_t SSSETSHOWHSCROLLBAR(SSHandle hss, int16_t show) {
    if (show < 0 || show > 255) return BadArgument;
    return setSwitch(hss, [&](SheetSettings& s) { s.showHScrollBar = uint8_t(show); });
}
int16_t SSSETSHOWVSCROLLBAR(SSHandle hss, int16_t show) {
    if (show < 0 || show > 255) return BadArgument;
    return setSwitch(hss, [&](SheetSettings& s) { s.showVScrollBar = uint8_t(show); });
}
int16_t SSSETREPAINT(SSHandle hss, int16_t repaint) {
    return setSwitch(hss, [&](SheetSettings& s) { s.repaint = repaint != 0; });
}

int16_t SSSETAUTORECALC(SSHandle hss, int16_t on) {
    Sheet* sheet = sheetOf(hss);
    if (!sheet) return BadHandle;
    bool wasOn = sheet->settings().calc.autoRecalc;
    sheet->settings().calc.autoRecalc = on != 0;
    if (on && !wasOn) sheet->recalc();
    notifySheetChanged(hss);
    return Ok;
}

int16_t SSGETAUTORECALC(SSHandle hss, int16_t* on) {
    const Sheet* sheet = sheetOf(hss);
    if (!sheet) return BadHandle;
    if (!on) return BadArgument;
    *on = sheet->settings().calc.autoRecalc ? 1 : 0;
    return Ok;
}

int16_t SSCHECKRECALC(SSHandle hss) {
    Sheet* sheet = sheetOf(hss);
    if (!sheet) return BadHandle;
    sheet->recalc();
    notifySheetChanged(hss);
    if (sheet->hasCircularReference() && !sheet->settings().calc.iterate) return CircularReference;
    return Ok;
}

int16_t SSSETITERATION(SSHandle hss, int16_t on, int16_t maxCount, double maxChange) {
    Sheet* sheet = sheetOf(hss);
    if (!sheet) return BadHandle;
    if (maxCount < 1 || !(maxChange >= 0)) return BadArgument;
    CalcSettings& calc = sheet->settings().calc;
    calc.iterate = on != 0;
    calc.maxIterations = maxCount;
    calc.maxChange = maxChange;
    sheet->recalcAll();
    notifySheetChanged(hss);
    return Ok;
}

int16_t SSGETITERATION(SSHandle hss, int16_t* on, int16_t* maxCount, double* maxChange) {
    const Sheet* sheet = sheetOf(hss);
    if (!sheet) return BadHandle;
    if (!on || !maxCount || !maxChange) return BadArgument;
    const CalcSettings& calc = sheet->settings().calc;
    *on = calc.iterate ? 1 : 0;
    *maxCount = int16_t(calc.maxIterations);
    *maxChange = calc.maxChange;
    return Ok;
}

}  // namespace engine
