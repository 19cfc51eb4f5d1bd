#include "ledger/velm_check_entries.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "ledger/result_code.h"
#include "ledger/sheet_shell.h"
#include "ledger/velm_cell_read.h"
#include "ledger/velm_check_date.h"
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

// The faulty rows of one month.
struct MonthFaults {
    int count = 0;
    std::int16_t firstRow = 0;
};

// "1 fault", "6 faults".
std::string faultsText(int count) {
    return std::to_string(count) + (count == 1 ? " fault" : " faults");
}

// Checks the ledger in the view, the ledger of `month` of the tax year
// `taxYear`; each reported row is the active cell while its message is up.
// False when the user chose to stop.
bool checkLedger(SSHandle h, SheetShell& shell, int month, const std::string& taxYear,
                 MonthFaults& faults) {
    std::int16_t last = 0;
    shell.reportEngineError(SSGETLASTROW(h, &last));
    for (std::int16_t row = 1; row <= last; ++row) {
        ledger::FirstFailure failure;
        LedgerRowCells cells = readRow(h, row, failure);
        const bool dated = row > 3 && !cells.date.empty() && cells.date != "note";
        std::optional<LedgerDate> date;
        if (dated) date = VELMCellDate(h, row, 1, failure);
        shell.reportEngineError(failure.code);
        std::string report = VELMCheckRow(row, cells);
        if (dated) report += VELMCheckDate(cells.date, date, month, taxYear);
        if (report.empty()) continue;
        if (faults.count++ == 0) faults.firstRow = row;
        shell.reportEngineError(SSSETACTIVECELL(h, row, 1));
        shell.reportEngineError(SSSHOWACTIVECELL(h));
        shell.refreshEditBar();
        int answer = platform::MessageBox(shell.owner(), report + " Continue checking?",
                                          "Error(s) Found - row " + std::to_string(row),
                                          platform::MessageBoxButtons::YesNo,
                                          platform::MessageBoxIcon::Question);
        if (answer != platform::IDYES) return false;
    }
    return true;
}

// The account's mileage log, when it has one (`checked`), checked with its
// own messages and stamped like a ledger; false when the check ended there.
bool checkMileageLog(SSHandle h, SheetShell& shell, const ledger::Account& account, bool& checked,
                     MonthFaults& faults) {
    checked = false;
    const std::string dir = account.folder.value_or("(blank)");
    const std::string year = account.year.value_or("(blank)");
    const auto path = VELMBuildFileName(dir, "mil", year);
    if (dir == "(blank)" || !path || !platform::fileExists(*path)) return true;
    if (!VELMOpenYearFile(h, shell, account, "mil", "Mileage Log")) return false;
    int firstRow = 0;
    if (!VELMCheckMileageRows(h, shell, std::atoi(year.c_str()), &faults.count, &firstRow))
        return false;
    faults.firstRow = static_cast<std::int16_t>(firstRow);
    checked = true;
    VELMDateStamp(h, shell, "Checked: ", faults.count ? ", " + faultsText(faults.count) : "");
    return shell.saveSheet();
}

}  // namespace

void VELMCheckEntries(SSHandle h, SheetShell& shell) {
    if (!shell.newSheet()) return;
    // The account's folder is flushed once, after the last of its saves.
    platform::FolderFlushBatch flushes;
    VELMReadAheadScope readingAhead;
    MonthFaults faults[13];
    const ledger::Account account = VELMReadAccount();
    const std::string taxYear = account.year.value_or("blank");
    for (int month = 1; month <= 12; ++month) {
        MonthNames names = VELMConvertMonthNumber(month);
        if (!VELMOpenYearFile(h, shell, account, names.stem, names.label)) return;
        if (month < 12) VELMReadAheadYearFile(account, VELMConvertMonthNumber(month + 1).stem);
        if (!checkLedger(h, shell, month, taxYear, faults[month])) return;
        VELMDateStamp(h, shell, "Checked: ",
                      faults[month].count ? ", " + faultsText(faults[month].count) : "");
        shell.refreshEditBar();
        if (!shell.saveSheet()) return;
    }
    bool logChecked = false;
    MonthFaults logFaults;
    if (!checkMileageLog(h, shell, account, logChecked, logFaults)) return;
    shell.refreshEditBar();
    VELMFlushAccountFolder(flushes, shell);
    std::string summary = "All 12 month ledgers were checked.\n";
    int total = 0;
    for (int month = 1; month <= 12; ++month) {
        summary += "\n" + VELMMonthName(month) + ": ";
        if (faults[month].count == 0) {
            summary += "no faults";
        } else {
            summary += faultsText(faults[month].count) + ", the first in row " +
                       std::to_string(faults[month].firstRow);
        }
        total += faults[month].count;
    }
    if (logChecked) {
        summary += "\nMileage log: ";
        summary += logFaults.count ? faultsText(logFaults.count) + ", the first in row " +
                                         std::to_string(logFaults.firstRow)
                                   : "no faults";
        total += logFaults.count;
    }
    summary += total ? "\n\n" + faultsText(total) + " in all." : "\n\nNo faults were found.";
    platform::MessageBox(shell.owner(), summary, "Entries Checked", platform::MessageBoxButtons::Ok,
                         platform::MessageBoxIcon::Information);
}
