#include "ledger/velm_check_entries.h"

#include <cstdlib>
#include <string>

#include "ledger/result_code.h"
#include "ledger/sheet_shell.h"
#include "ledger/velm_cell_read.h"
#include "ledger/velm_check_row.h"
#include "ledger/velm_ledger_sheet.h"
#include "ledger/velm_mileage_log.h"
#include "ledger/velm_names.h"
#include "ledger/velm_settings.h"
#include "ledger/velm_sheet_format.h"
#include "platform/core/button.h"
#include "platform/core/prompts.h"
#include "platform/services/atomic_file.h"
#include "platform/services/file_system.h"

using namespace engine;

namespace {

// Reads what the checker needs of one row; the first engine failure but
// "empty" and "no number" is kept.
LedgerRowCells readRow(SSHandle h, std::int16_t row, ledger::FirstFailure& failure) {
    auto keep = [&](std::int16_t code) {
        if (code != Empty && code != NoNumber) failure = code;
    };
    auto text = [&](std::int16_t col) {
        char buffer[256] = "";
        keep(SSGETFORMATTEDTEXTRC(h, row, col, buffer, sizeof buffer));
        return std::string(buffer);
    };
    auto number = [&](std::int16_t col) {
        double value = 0;
        keep(SSGETNUMBERRC(h, row, col, &value));
        return value;
    };
    LedgerRowCells cells;
    cells.date = text(1);
    cells.description = text(2);
    cells.code = text(3);
    cells.debit = number(4);
    cells.credit = number(6);
    cells.dateIsValue = VELMCellDate(h, row, 1, failure).has_value();
    auto entry = [&](std::int16_t col) {
        char buffer[256] = "";
        keep(SSGETENTRYRC(h, row, col, buffer, sizeof buffer));
        return std::string(buffer);
    };
    cells.debitEntry = entry(4);
    cells.creditEntry = entry(6);
    if (VELMShowsError(h, row, 4, failure)) cells.debitError = text(4);
    if (VELMShowsError(h, row, 6, failure)) cells.creditError = text(6);
    return cells;
}

// Checks the ledger in the view; false when the user chose to stop.
bool checkLedger(SSHandle h, SheetShell& shell) {
    std::int16_t last = 0;
    shell.reportEngineError(SSGETLASTROW(h, &last));
    for (std::int16_t row = 1; row <= last; ++row) {
        ledger::FirstFailure failure;
        LedgerRowCells cells = readRow(h, row, failure);
        shell.reportEngineError(failure.code);
        std::string report = VELMCheckRow(row, cells);
        if (report.empty()) continue;
        int answer = platform::MessageBox(shell.owner(), report + " Continue checking?",
                                          "Error(s) Found - row " + std::to_string(row),
                                          platform::MessageBoxButtons::YesNo,
                                          platform::MessageBoxIcon::Question);
        if (answer != platform::IDYES) return false;
    }
    return true;
}

// The account's mileage log, when it has one, checked with its own
// messages and stamped like a ledger; false when the check ended there.
bool checkMileageLog(SSHandle h, SheetShell& shell) {
    const std::string dir = VELMReadSetting("Setup", "YearDir", "(blank)");
    const std::string year = VELMReadSetting("Setup", "Year", "(blank)");
    const auto path = VELMBuildFileName(dir, "mil", year);
    if (dir == "(blank)" || !path || !platform::fileExists(*path)) return true;
    if (!VELMOpenYearFile(h, shell, "mil", "Mileage Log")) return false;
    if (!VELMCheckMileageRows(h, shell, std::atoi(year.c_str()))) return false;
    VELMDateStamp(h, shell, "Checked: ");
    return shell.saveSheet();
}

}  // namespace

void VELMCheckEntries(SSHandle h, SheetShell& shell) {
    if (!shell.newSheet()) return;
    // The account's folder is flushed once, after the last of its saves.
    platform::FolderFlushBatch flushes;
    VELMReadAheadScope readingAhead;
    for (int month = 1; month <= 12; ++month) {
        MonthNames names = VELMConvertMonthNumber(month);
        if (!VELMOpenYearFile(h, shell, names.stem, names.label)) return;
        if (month < 12) VELMReadAheadYearFile(VELMConvertMonthNumber(month + 1).stem);
        if (!checkLedger(h, shell)) return;
        VELMDateStamp(h, shell, "Checked: ");
        shell.refreshEditBar();
        if (!shell.saveSheet()) return;
    }
    if (!checkMileageLog(h, shell)) return;
    shell.refreshEditBar();
    VELMFlushAccountFolder(flushes, shell);
}
