#include "engine/api/api_support.h"
#include "engine/api/engine_calls.h"
#include "engine/api/sheet_registry.h"

// Page breaks: a break at n starts a page with row (column) n. Row and
// column 1 always start a page, so a break there is accepted and ignored.
namespace engine {

namespace {

int16_t addBreak(PageBreaks& breaks, int n, int max) {
    if (n < 1 || n > max) return BadArgument;
    if (n == 1) return Ok;
    return breaks.add(n, max) ? Ok : TooManyPageBreaks;
}

int16_t removeBreak(PageBreaks& breaks, int n, int max) {
    if (n < 1 || n > max) return BadArgument;
    breaks.remove(n);
    return Ok;
}

template <typename Change>
int16_t changeBreaks(SSHandle hss, Change change) {
    Sheet* sheet = sheetOf(hss);
    if (!sheet) return BadHandle;
    int16_t code = change(*sheet);
    notifySheetChanged(hss);
    return code;
}

int16_t nextBreak(SSHandle hss, int16_t start, int16_t* next, bool rows) {
    const Sheet* sheet = sheetOf(hss);
    if (!sheet) return BadHandle;
    if (!next) return BadArgument;
    const PageBreaks& breaks = rows ? sheet->rowBreaks() : sheet->colBreaks();
    *next = int16_t(breaks.next(start));
    return Ok;
}

}  // namespace

int16_t SSADDPAGEBREAK(SSHandle hss) {
    return changeBreaks(hss, [](Sheet& s) {
        CellRef at = s.selection().active();
        int16_t code = addBreak(s.rowBreaks(), at.row, kMaxRows);
        int16_t colCode = addBreak(s.colBreaks(), at.col, kMaxCols);
        return code != Ok ? code : colCode;
    });
}

int16_t SSREMOVEPAGEBREAK(SSHandle hss) {
    return changeBreaks(hss, [](Sheet& s) {
        CellRef at = s.selection().active();
        s.rowBreaks().remove(at.row);
        s.colBreaks().remove(at.col);
        return int16_t(Ok);
    });
}

int16_t SSADDROWPAGEBREAK(SSHandle hss, int16_t row) {
    return changeBreaks(hss, [&](Sheet& s) { return addBreak(s.rowBreaks(), row, kMaxRows); });
}

int16_t SSREMOVEROWPAGEBREAK(SSHandle hss, int16_t row) {
    return changeBreaks(hss, [&](Sheet& s) { return removeBreak(s.rowBreaks(), row, kMaxRows); });
}

int16_t SSADDCOLPAGEBREAK(SSHandle hss, int16_t col) {
    return changeBreaks(hss, [&](Sheet& s) { return addBreak(s.colBreaks(), col, kMaxCols); });
}

int16_t SSREMOVECOLPAGEBREAK(SSHandle hss, int16_t col) {
    return changeBreaks(hss, [&](Sheet& s) { return removeBreak(s.colBreaks(), col, kMaxCols); });
}

int16_t SSNEXTROWPAGEBREAK(SSHandle hss, int16_t start, int16_t* next) {
    return nextBreak(hss, start, next, true);
}

int16_t SSNEXTCOLPAGEBREAK(SSHandle hss, int16_t start, int16_t* next) {
    return nextBreak(hss, start, next, false);
}

int16_t SSSETPRINTAREA(SSHandle hss, const char* areas) {
    Sheet* sheet = sheetOf(hss);
    if (!sheet) return BadHandle;
    if (!areas) return BadArgument;
    sheet->setPrintArea(areas);
    notifySheetChanged(hss);
    return Ok;
}

int16_t SSSETPRINTFIT(SSHandle hss, int16_t pagesWide, int16_t pagesTall) {
    Sheet* sheet = sheetOf(hss);
    if (!sheet) return BadHandle;
    if (pagesWide < 0 || pagesTall < 0 || pagesWide > 100 || pagesTall > 100) return BadArgument;
    sheet->pageSetup().fitPagesWide = pagesWide;
    sheet->pageSetup().fitPagesTall = pagesTall;
    notifySheetChanged(hss);
    return Ok;
}

int16_t SSCHECKPRINTAREA(const char* areas) {
    if (!areas) return BadArgument;
    return printAreaTextIsValid(areas) ? Ok : BadPrintArea;
}

}  // namespace engine
