#include "ledger/velm_statement.h"

#include "ledger/result_code.h"
#include "ledger/sheet_shell.h"
#include "ledger/velm_cell_read.h"
#include "ledger/velm_ledger_rows.h"
#include "ledger/velm_ledger_sheet.h"
#include "ledger/velm_lock.h"
#include "ledger/velm_names.h"
#include "ledger/velm_run_notes.h"
#include "ledger/velm_settings.h"
#include "ledger/velm_sheet_format.h"
#include "ledger/velm_tally.h"
#include "platform/core/prompts.h"
#include "platform/services/atomic_file.h"

using namespace engine;

namespace {

constexpr auto& kCodeRows = kStatementCodeRows;
constexpr std::size_t kCodes = std::size(kCodeRows);
constexpr std::size_t kTelephone = 40;
static_assert(kCodeRows[kTelephone].row == 60);
using Totals = StatementTotals;

// Adds the rows of the ledger in the view of month `month` into `totals`,
// its last row (the tally's TOTAL row) left out.
void addLedger(SSHandle h, SheetShell& shell, int month, const StatementPeriod* period,
               Totals& totals) {
    ledger::FirstFailure failure;
    std::int16_t last = 0;
    failure = SSGETLASTROW(h, &last);
    // Dates are looked at in a period's first and last month only.
    const bool dates = period && (month == period->startMonth || month == period->endMonth);
    ledger::addToStatement(
        VELMReadLedgerRows(h, month, static_cast<std::int16_t>(last - 1), failure,
                           dates ? RowReading::ForSumsWithDates : RowReading::ForSums),
        period, totals);
    shell.reportEngineError(failure.code);
}

// Writes the totals into the statement in the view and tallies it; the
// first failure ends the writing.
std::int16_t writeStatement(SSHandle h, SheetShell& shell, const TallyRates& rates,
                            const StatementPeriod* period, const Totals& t) {
    ledger::FirstFailure w;
    w = SSSETNUMBERRC(h, 7, 6, t.credits);
    w = SSSETNUMBERRC(h, 8, 6, t.credits);
    for (std::size_t i = 0; i < kCodes; ++i) w = SSSETNUMBERRC(h, kCodeRows[i].row, 4, t.debits[i]);
    if (w.code) return w.code;
    if (period) {
        const std::string text = "Period:  from " + period->fromText + " to " + period->toText;
        w = SSSETENTRYRC(h, 3, 2, text.c_str());
        shell.markModified();
    } else {
        w = VELMDateStamp(h, shell, "Generated: ");
    }
    if (w.code) return w.code;
    std::int16_t before = 0;
    w = SSGETLASTROW(h, &before);
    if (w.code) return w.code;
    w = VELMRecalculate(h, shell, rates);
    if (w.code) return w.code;
    // A class the tally leaves alone ("void") counts the rows' own column E,
    // as the balance review does.
    for (std::size_t i = 0; i < kCodes; ++i)
        if (!VELMAdjustedDebitFormula(kCodeRows[i].row, kCodeRows[i].code, rates))
            w = SSSETNUMBERRC(h, kCodeRows[i].row, 5, t.adjusted[i]);
    if (w.code) return w.code;
    // The telephone's subtraction is made from every counted debit.
    if (!rates.percentMethod && rates.teleSubtract) {
        const std::string formula =
            "=(D60-" + *rates.teleSubtract + "*" + std::to_string(t.rows[kTelephone]) + ")";
        w = SSSETENTRYRC(h, kCodeRows[kTelephone].row, 5, formula.c_str());
        if (w.code) return w.code;
    }
    // The tally's TOTAL row is taken off again: the statement has its own.
    // Appended, it came with the empty row above it, moving down what lay
    // below the statement: both go, or each run would leave one more
    // formatted empty row behind.
    std::int16_t last = 0, lastCol = 0;
    w = SSGETLASTROW(h, &last);
    w = SSGETLASTCOL(h, &lastCol);
    ledger::FirstFailure read;
    if (w.code == 0 && VELMIsTotalRowAt(h, last, read)) {
        const auto first = static_cast<std::int16_t>(last == before + 2 ? before + 1 : last);
        w = SSSETSELECTION(h, first, 1, last, lastCol);
        w = SSEDITDELETE(h, 2);
    }
    w = VELMFormatCurrency(h);
    return w.code;
}

}  // namespace

int VELMDebitStatement(SSHandle h, SheetShell& shell, const ledger::Account& account,
                       const TallyRates& rates, const StatementPeriod* period) {
    if (!shell.newSheet()) return 0;
    shell.showWelcome();
    // The account's folder is flushed once, after the last of its saves.
    platform::FolderFlushBatch flushes;
    VELMReadAheadScope readingAhead;
    Totals totals;
    if (!VELMAddUpLedgers(h, shell, account, rates, period, period ? "per" : "yr", true, totals))
        return 0;
    TallyRates quiet = rates;
    quiet.problems.clear();
    if (period ? !VELMOpenYearFile(h, shell, account, "per", "Periodic Statement")
               : !VELMOpenYearFile(h, shell, account, "yr", "Yearly Statement"))
        return 0;
    if (!VELMUnLockFile(h, shell)) return 0;
    int done = VELMFinishStatement(h, shell, writeStatement(h, shell, quiet, period, totals));
    if (!VELMFlushAccountFolder(flushes, shell)) return 0;
    VELMReportUnreadAmounts(shell, totals.unreadable);
    if (!totals.undated.empty())
        platform::MessageBox(shell.owner(),
                             "These rows have no day in their date and were counted as rows of "
                             "the period's last month: " +
                                 totals.undated.text() +
                                 ".  Give them their dates (Tools | Check Entries finds them) "
                                 "and generate the statement again if they belong elsewhere.",
                             "Periodic Statement", platform::MessageBoxButtons::Ok,
                             platform::MessageBoxIcon::Warning);
    return done;
}

int VELMAddUpLedgers(SSHandle h, SheetShell& shell, const ledger::Account& account,
                     const TallyRates& rates, const StatementPeriod* period,
                     const std::string& nextStem, bool save, StatementTotals& totals) {
    // Values that are neither a number nor "void" are named once per run.
    TallyRates quiet = rates;
    quiet.problems.clear();
    const TallyRates* use = &rates;
    const int first = period ? period->startMonth : 1;
    const int last = period ? period->endMonth : 12;
    // The months that follow, and then `nextStem`, are read while this one
    // is tallied and saved, as many at once as the engine reads ahead (it
    // leaves out what it reads already, and what it has no room for yet).
    auto readAheadFrom = [&](int from) {
        for (int m = from; m < from + kFilesReadAhead && m <= last + 1; ++m)
            VELMReadAheadYearFile(account, m <= last ? VELMConvertMonthNumber(m).stem : nextStem);
    };
    readAheadFrom(first);
    for (int month = first; month <= last; ++month) {
        MonthNames names = VELMConvertMonthNumber(month);
        if (!VELMOpenYearFile(h, shell, account, names.stem, names.label)) return 0;
        if (!VELMMonthTotalRowFits(h, shell, month)) return 0;
        readAheadFrom(month + 1);
        std::uint64_t read = 0;
        SSGETREVISION(h, &read);
        VELMRecalculate(h, shell, *use);
        use = &quiet;
        // A month the tally left as it was read is not written again.
        if (save && VELMSheetChangedSince(h, read) && !shell.saveSheet()) return 0;
        addLedger(h, shell, month, period, totals);
    }
    return 1;
}

int VELMFinishStatement(SSHandle h, SheetShell& shell, std::int16_t failed) {
    if (failed) {
        // Nothing is saved: the file keeps the last statement, read-only.
        shell.reportEngineError(failed);
        VELMLockFile(h, shell, false);
        return 0;
    }
    // A save that failed (already said) leaves the last statement, read-only again.
    return VELMLockFile(h, shell) ? 1 : 0;
}

int VELMOpenStatementFile(SSHandle h, SheetShell& shell, const ledger::Account& account,
                          const std::string& stem, const std::string& captionMonth,
                          const std::string& text) {
    if (!VELMOpenYearFile(h, shell, account, stem, captionMonth)) return 0;
    if (!VELMUnLockFile(h, shell)) return 0;
    platform::MessageBox(shell.owner(), text, "Reminder", platform::MessageBoxButtons::Ok,
                         platform::MessageBoxIcon::Information);
    return VELMLockFile(h, shell) ? 1 : 0;
}

int VELMOpenStatementFile(SSHandle h, SheetShell& shell, const std::string& stem,
                          const std::string& captionMonth, const std::string& text) {
    return VELMOpenStatementFile(h, shell, VELMReadAccount(), stem, captionMonth, text);
}

int VELMYearStatement(SSHandle h, SheetShell& shell) {
    return VELMDebitStatement(h, shell, VELMReadAccount(), VELMCurrentTallyRates(), nullptr);
}
