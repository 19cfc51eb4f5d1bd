#include <string>
#include <vector>

#include "ledger/core/misc_itemization.h"
#include "ledger/result_code.h"
#include "ledger/sheet_shell.h"
#include "ledger/velm_cell_read.h"
#include "ledger/velm_ledger_rows.h"
#include "ledger/velm_ledger_sheet.h"
#include "ledger/velm_lock.h"
#include "ledger/velm_names.h"
#include "ledger/velm_review_statements.h"
#include "ledger/velm_run_notes.h"
#include "ledger/velm_settings.h"
#include "ledger/velm_sheet_format.h"
#include "ledger/velm_statement.h"
#include "ledger/velm_tally.h"

using namespace engine;

namespace {

// The "a=misc" and "e=misc" rows of the ledger in the view of month
// `month`, added to `items`.
void collect(SSHandle h, SheetShell& shell, int month, ledger::MiscItemization& items) {
    ledger::FirstFailure read;
    std::int16_t last = 0;
    read = SSGETLASTROW(h, &last);
    ledger::addMiscItems(VELMReadLedgerRows(h, month, last, read), items);
    shell.reportEngineError(read.code);
}

// Writes `heading`, a row of two blanks and `rows` from row `row` on;
// returns the row after them.
std::int16_t writeBlock(SSHandle h, std::int16_t row, const char* heading,
                        const std::vector<ledger::LedgerRow>& rows, ledger::FirstFailure& w) {
    w = SSSETENTRYRC(h, row, 2, heading);
    w = SSSETENTRYRC(h, row + 1, 2, "  ");
    row = static_cast<std::int16_t>(row + 2);
    for (const ledger::LedgerRow& misc : rows) {
        // Texts go in as they were shown: a leading apostrophe keeps them text.
        const std::string* texts[] = {&misc.date, &misc.description, &misc.code};
        for (std::int16_t col = 1; col <= 3; ++col)
            if (!texts[col - 1]->empty())
                w = SSSETENTRYRC(h, row, col, ("'" + *texts[col - 1]).c_str());
        w = SSSETNUMBERRC(h, row, 4, misc.debit);
        ++row;
    }
    return row;
}

}  // namespace

int VELMGroupMisc(SSHandle h, SheetShell& shell, const TallyRates& rates) {
    if (!shell.newSheet()) return 0;
    shell.showWelcome();
    ledger::MiscItemization items;  // debits that show an error are copied as 0
    const ledger::Account account = VELMReadAccount();
    for (int month = 1; month <= 12; ++month) {
        MonthNames names = VELMConvertMonthNumber(month);
        if (!VELMOpenYearFile(h, shell, account, names.stem, names.label)) return 0;
        collect(h, shell, month, items);
    }
    if (!VELMOpenYearFile(h, shell, account, "grp", "Miscellaneous Itemization")) return 0;
    if (!VELMUnLockFile(h, shell)) return 0;
    ledger::FirstFailure w;
    std::int16_t last = 0, lastCol = 0;
    w = SSGETLASTROW(h, &last);
    w = SSGETLASTCOL(h, &lastCol);
    if (w.code == 0 && last > 5) {
        w = SSSETSELECTION(h, 6, 1, last, lastCol > 0 ? lastCol : 1);
        w = SSEDITCLEAR(h, 2);
    }
    const std::int16_t next = writeBlock(h, 7, "Assets", items.assets, w);
    writeBlock(h, static_cast<std::int16_t>(next + 1), "Expenses", items.expenses, w);
    if (w.code == 0) w = VELMRecalculate(h, shell, rates);
    if (w.code == 0) w = VELMDateStamp(h, shell, "Updated: ");
    shell.refreshEditBar();
    const int done = VELMFinishStatement(h, shell, w.code);
    VELMReportUnreadAmounts(shell, items.unreadable);
    return done;
}
