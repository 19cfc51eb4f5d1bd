#include <cstring>
#include <string>

#include "engine/api/api_support.h"
#include "engine/api/engine_calls.h"
#include "engine/api/sheet_registry.h"

namespace engine {

using api::copyText;
using api::validCell;

namespace {

int16_t readCell(SSHandle hss, int row, int col, char* buffer, int16_t length, bool displayed) {
    const Sheet* sheet = sheetOf(hss);
    if (!sheet) return BadHandle;
    if (!buffer || length < 1 || !validCell(row, col)) return BadArgument;
    const Cell* cell = sheet->cell(row, col);
    if (!cell || cell->isBlank()) {
        buffer[0] = '\0';
        return Empty;
    }
    if (displayed) return copyText(sheet->displayText(row, col), buffer, length);
    if (!cell->isFormula()) return copyText(cell->typedEntry(), buffer, length);
    // A hidden formula is not shown while protection is enabled.
    const Style& style = sheet->effectiveStyle(row, col);
    if ((style.hidden && sheet->settings().protectionEnabled) || length < 2)
        return copyText("", buffer, length);
    // "=" and the formula's kept text, without making the entry first.
    buffer[0] = '=';
    return copyText(cell->formula()->print(), buffer + 1, int16_t(length - 1));
}

int16_t readNumber(SSHandle hss, int row, int col, double* number) {
    const Sheet* sheet = sheetOf(hss);
    if (!sheet) return BadHandle;
    if (!number || !validCell(row, col)) return BadArgument;
    const Cell* cell = sheet->cell(row, col);
    if (!cell || cell->isBlank()) return Empty;
    if (!cell->value().isNumber()) return NoNumber;
    *number = cell->value().asNumber();
    return Ok;
}

int16_t writeEntry(SSHandle hss, int row, int col, const char* text, bool userChange) {
    Sheet* sheet = sheetOf(hss);
    if (!sheet) return BadHandle;
    if (!text || !validCell(row, col)) return BadArgument;
    if (userChange && sheet->isLocked(row, col)) return CellLocked;
    int16_t code = sheet->setEntry(row, col, text);
    // The edit bar writes its line into the active cell while the user types,
    // so an unfinished formula is kept as text until it parses.
    if (code == BadEntry && userChange) code = sheet->setEntry(row, col, std::string("'") + text);
    // Likewise a formula on its way to another may pass through a cycle; the
    // sheet keeps the flag and SSCHECKRECALC reports it.
    if (code == CircularReference && userChange) code = Ok;
    notifySheetChanged(hss);
    return code;
}

}  // namespace

int16_t SSSETENTRYRC(SSHandle hss, int16_t row, int16_t col, const char* text) {
    return writeEntry(hss, row, col, text, false);
}

int16_t SSGETENTRYRC(SSHandle hss, int16_t row, int16_t col, char* buffer, int16_t length) {
    return readCell(hss, row, col, buffer, length, false);
}

int16_t SSGETFORMATTEDTEXTRC(SSHandle hss, int16_t row, int16_t col, char* buffer, int16_t length) {
    return readCell(hss, row, col, buffer, length, true);
}

int16_t SSSETNUMBERRC(SSHandle hss, int16_t row, int16_t col, double number) {
    Sheet* sheet = sheetOf(hss);
    if (!sheet) return BadHandle;
    if (!validCell(row, col)) return BadArgument;
    int16_t code = sheet->setNumber(row, col, number);
    notifySheetChanged(hss);
    return code;
}

int16_t SSGETNUMBERRC(SSHandle hss, int16_t row, int16_t col, double* number) {
    return readNumber(hss, row, col, number);
}

int16_t SSGETENTRY(SSHandle hss, char* buffer, int16_t length) {
    const Sheet* sheet = sheetOf(hss);
    if (!sheet) return BadHandle;
    CellRef at = sheet->selection().active();
    return readCell(hss, at.row, at.col, buffer, length, false);
}

int16_t SSSETENTRY(SSHandle hss, const char* text) {
    const Sheet* sheet = sheetOf(hss);
    if (!sheet) return BadHandle;
    if (sheetBeingEdited(hss)) return EditInProgress;
    CellRef at = sheet->selection().active();
    return writeEntry(hss, at.row, at.col, text, true);
}

int16_t SSGETFORMATTEDTEXT(SSHandle hss, char* buffer, int16_t length) {
    const Sheet* sheet = sheetOf(hss);
    if (!sheet) return BadHandle;
    CellRef at = sheet->selection().active();
    return readCell(hss, at.row, at.col, buffer, length, true);
}

int16_t SSSETTEXT(SSHandle hss, const char* text) {
    if (std::strlen(text) > size_t(kMaxCellText)) return sheetOf(hss) ? TextTooLong : BadHandle;
    return SSSETENTRY(hss, text);
}

}  // namespace engine
