#include "ledger/velm_sheet_format.h"

#include "ledger/result_code.h"
#include "ledger/sheet_shell.h"
#include "ledger/velm_names.h"

using namespace engine;

std::int16_t VELMDateStamp(SSHandle hview, SheetShell& shell, const std::string& prefix,
                           const std::string& suffix) {
    std::string text =
        (prefix.empty() ? std::string("Updated: ") : prefix) + VELMMakeNumDate() + suffix;
    ledger::FirstFailure r;
    r = SSSETENTRYRC(hview, 3, 2, text.c_str());
    shell.markModified();
    r = SSSETSELECTION(hview, 1, 1, 1, 1);
    shell.reportEngineError(r.code);
    shell.refreshEditBar();
    return r.code;
}

std::int16_t VELMFormatSubTotalRow(SSHandle hview, std::int16_t row, const char* text,
                                   bool outline) {
    ledger::FirstFailure r;
    r = SSSETENTRYRC(hview, row, 2, text);
    r = SSSETSELECTION(hview, row, 1, row, 6);
    r = SSSETFONT(hview, "Arial", 10, 1, 1, 0, 0, 0, 0, 0);
    if (outline) {
        r = SSSETSELECTION(hview, row, 1, row, 6);
        r = SSSETBORDER(hview, 2, 0, 0, 0, 0, 0);
    }
    r = SSSETSELECTION(hview, 1, 1, 1, 1);
    return r.code;
}

std::int16_t VELMFormatCurrency(SSHandle hview) {
    ledger::FirstFailure r;
    std::int16_t last = 0;
    r = SSGETLASTROW(hview, &last);
    r = SSSETSELECTION(hview, 1, 4, last > 0 ? last : 1, 6);
    r = SSFORMATCURRENCY2(hview);
    r = SSSETSELECTION(hview, 1, 1, 1, 1);
    return r.code;
}

std::int16_t VELMSelectUsedRange(SSHandle hview) {
    ledger::FirstFailure r;
    std::int16_t row = 0, col = 0;
    r = SSGETLASTROW(hview, &row);
    r = SSGETLASTCOL(hview, &col);
    r = SSSETSELECTION(hview, 1, 1, row > 0 ? row : 1, col > 0 ? col : 1);
    return r.code;
}
