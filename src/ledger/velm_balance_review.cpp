#include <array>

#include "ledger/result_code.h"
#include "ledger/sheet_shell.h"
#include "ledger/velm_cell_read.h"
#include "ledger/velm_ledger_sheet.h"
#include "ledger/velm_lock.h"
#include "ledger/velm_names.h"
#include "ledger/velm_review_statements.h"
#include "ledger/velm_run_notes.h"
#include "ledger/velm_settings.h"
#include "ledger/velm_sheet_format.h"
#include "ledger/velm_statement.h"
#include "ledger/velm_tally.h"
#include "platform/services/atomic_file.h"

using namespace engine;

namespace {

struct MonthTotals {
    double debit = 0, adjusted = 0, credit = 0;
};

}  // namespace

int VELMBalanceStatement(SSHandle h, SheetShell& shell, const TallyRates& rates) {
    if (!shell.newSheet()) return 0;
    shell.showWelcome();
    std::array<MonthTotals, 12> months;
    VELMRowList unreadable;    // TOTAL rows that show an error, counted as 0
    TallyRates quiet = rates;  // problems of the values named once per run
    const TallyRates* use = &rates;
    // The account's folder is flushed once, after the last of its saves.
    platform::FolderFlushBatch flushes;
    VELMReadAheadScope readingAhead;
    const ledger::Account account = VELMReadAccount();
    for (int month = 1; month <= 12; ++month) {
        MonthNames names = VELMConvertMonthNumber(month);
        if (!VELMOpenYearFile(h, shell, account, names.stem, names.label)) return 0;
        if (!VELMMonthTotalRowFits(h, shell, month)) return 0;
        VELMReadAheadYearFile(account, month < 12 ? VELMConvertMonthNumber(month + 1).stem : "bal");
        VELMRecalculate(h, shell, *use);
        quiet.problems.clear();
        use = &quiet;
        ledger::FirstFailure read;
        std::int16_t last = 0;
        read = SSGETLASTROW(h, &last);
        MonthTotals& t = months[month - 1];
        t.debit = VELMCellNumber(h, last, 4, read);
        t.adjusted = VELMCellNumber(h, last, 5, read);
        t.credit = VELMCellNumber(h, last, 6, read);
        for (std::int16_t col = 4; col <= 6; ++col)
            if (VELMShowsError(h, last, col, read))
                unreadable.add(month, last, std::string(1, static_cast<char>('A' + col - 1)));
        shell.reportEngineError(read.code);
        shell.refreshEditBar();
        if (!shell.saveSheet()) return 0;
    }
    if (!VELMOpenYearFile(h, shell, account, "bal", "Balance Review")) return 0;
    if (!VELMUnLockFile(h, shell)) return 0;
    ledger::FirstFailure w;
    for (int month = 1; month <= 12; ++month) {
        const auto row = static_cast<std::int16_t>(month + 6);
        w = SSSETNUMBERRC(h, row, 4, months[month - 1].debit);
        w = SSSETNUMBERRC(h, row, 5, months[month - 1].adjusted);
        w = SSSETNUMBERRC(h, row, 6, months[month - 1].credit);
    }
    if (w.code == 0) w = VELMRecalculate(h, shell, quiet);
    if (w.code == 0) w = VELMDateStamp(h, shell, "Updated: ");
    shell.refreshEditBar();
    int done = VELMFinishStatement(h, shell, w.code);
    if (!VELMFlushAccountFolder(flushes, shell)) return 0;
    VELMReportUnreadAmounts(shell, unreadable);
    return done;
}
