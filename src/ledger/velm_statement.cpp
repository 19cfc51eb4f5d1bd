#include "ledger/velm_statement.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <string_view>

#include "ledger/result_code.h"
#include "ledger/sheet_shell.h"
#include "ledger/velm_cell_read.h"
#include "ledger/velm_ledger_sheet.h"
#include "ledger/velm_lock.h"
#include "ledger/velm_names.h"
#include "ledger/velm_run_notes.h"
#include "ledger/velm_sheet_format.h"
#include "ledger/velm_tally.h"
#include "platform/core/prompts.h"
#include "platform/services/atomic_file.h"

using namespace engine;

namespace {

constexpr StatementCodeRow kCodeRows[] = {
    {"a=3yr", 11},   {"a=5yr", 12},   {"a=7yr", 13},   {"a=10yr", 14},  {"a=15yr", 15},
    {"a=20yr", 16},  {"a=28yr", 17},  {"a=32yr", 18},  {"a=39yr", 19},  {"a=50yr", 20},
    {"a=list", 21},  {"a=misc", 22},  {"e=ad", 26},    {"e=bd", 27},    {"e=ins-v", 28},
    {"e=r/m-v", 29}, {"e=t/l-v", 30}, {"e=v", 31},     {"e=fee", 33},   {"e=plet", 34},
    {"e=prec", 35},  {"e=eb", 36},    {"e=ins-f", 37}, {"e=ins-o", 38}, {"e=int-m", 40},
    {"e=int-f", 41}, {"e=int-o", 42}, {"e=l/p", 44},   {"e=oe", 45},    {"e=plan", 46},
    {"e=rt-m", 47},  {"e=rt-f", 48},  {"e=rt-o", 49},  {"e=r/m-f", 51}, {"e=r/m-o", 52},
    {"e=s/m", 54},   {"e=t/l-f", 55}, {"e=t/l-o", 56}, {"e=trav", 58},  {"e=m/e", 59},
    {"e=tele", 60},  {"e=util", 61},  {"e=wage", 63},  {"e=misc", 64},
};
constexpr std::size_t kCodes = std::size(kCodeRows);
static_assert(kCodes == 44);
constexpr std::size_t kTelephone = 40;
static_assert(kCodeRows[kTelephone].row == 60);
// The codes with their lengths, for the comparison with every row's code.
constexpr auto kCodeTexts = [] {
    std::array<std::string_view, kCodes> texts{};
    for (std::size_t i = 0; i < kCodes; ++i) texts[i] = kCodeRows[i].code;
    return texts;
}();

static_assert(kCodes == StatementTotals::kCodes);
using Totals = StatementTotals;

bool separator(char c) {
    return c == ' ' || c == '\t' || c == '-' || c == '/' || c == ',' || c == '.';
}

// Adds the rows of the ledger in the view of month `month`, the TOTAL rows
// left out; a period's days are looked at in its first and last month only.
void addLedger(SSHandle h, SheetShell& shell, int month, const StatementPeriod* period, Totals& t) {
    ledger::FirstFailure failure;
    std::int16_t last = 0;
    failure = SSGETLASTROW(h, &last);
    const bool startMonth = period && month == period->startMonth;
    const bool endMonth = period && month == period->endMonth;
    for (std::int16_t row = 1; row < last; ++row) {
        const double debit = VELMCellNumber(h, row, 4, failure);
        const double credit = VELMCellNumber(h, row, 6, failure);
        if (debit + credit == 0) {
            if (debit == 0 && VELMShowsError(h, row, 4, failure)) t.unreadable.add(month, row, "D");
            if (credit == 0 && VELMShowsError(h, row, 6, failure))
                t.unreadable.add(month, row, "F");
            continue;
        }
        const std::string code = VELMShownText(h, row, 3, failure);
        if (code == "void" && VELMIsTotalRowAt(h, row, failure)) continue;
        if (startMonth || endMonth) {
            const int day = VELMDayOfLedgerDate(h, row, failure);
            if (startMonth && day < period->startDay) continue;
            if (endMonth && day > period->endDay) continue;
            if (day == 0) t.undated.add(month, row);
        }
        if (credit != 0) {
            t.credits += credit;
            continue;
        }
        bool counted = false;
        for (std::size_t i = 0; i < kCodes && !counted; ++i)
            if (code == kCodeTexts[i]) {  // each code once in the table
                t.debits[i] += debit;
                t.adjusted[i] += VELMCellNumber(h, row, 5, failure);
                ++t.rows[i];
                counted = true;
            }
        if (!counted && !code.empty() && code != "void") t.uncounted[code] += debit;
    }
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
    std::int16_t last = 0, lastCol = 0;
    w = SSGETLASTROW(h, &last);
    w = SSGETLASTCOL(h, &lastCol);
    ledger::FirstFailure read;
    if (w.code == 0 && VELMIsTotalRowAt(h, last, read)) {
        w = SSSETSELECTION(h, last, 1, last, lastCol);
        w = SSEDITDELETE(h, 2);
    }
    w = VELMFormatCurrency(h);
    return w.code;
}

}  // namespace

std::span<const StatementCodeRow> VELMStatementCodeRows() {
    return kCodeRows;
}

int VELMDayOfLedgerDate(SSHandle h, std::int16_t row, ledger::FirstFailure& failure) {
    if (auto date = VELMCellDate(h, row, 1, failure)) return date->day;
    return VELMDayOfDate(VELMShownText(h, row, 1, failure));
}

int VELMDayOfDate(std::string_view date) {
    if (!date.empty() && date.size() <= 2 &&
        date.find_first_not_of("0123456789") == std::string_view::npos) {
        int day = std::atoi(std::string(date).c_str());
        if (day >= 1 && day <= 31) return day;
    }
    std::size_t i = 0;
    while (i < date.size() && !separator(date[i])) ++i;  // first word
    while (i < date.size() && !std::isalnum(static_cast<unsigned char>(date[i]))) ++i;
    int day = 0;
    for (; i < date.size() && std::isdigit(static_cast<unsigned char>(date[i])); ++i) {
        day = day * 10 + (date[i] - '0');
        if (day > 9999) break;
    }
    return day;
}

int VELMDebitStatement(SSHandle h, SheetShell& shell, const TallyRates& rates,
                       const StatementPeriod* period) {
    if (!shell.newSheet()) return 0;
    shell.showWelcome();
    // The account's folder is flushed once, after the last of its saves.
    platform::FolderFlushBatch flushes;
    VELMReadAheadScope readingAhead;
    Totals totals;
    if (!VELMAddUpLedgers(h, shell, rates, period, period ? "per" : "yr", true, totals)) return 0;
    TallyRates quiet = rates;
    quiet.problems.clear();
    if (period ? !VELMOpenYearFile(h, shell, "per", "Periodic Statement")
               : !VELMOpenYearFile(h, shell, "yr", "Yearly Statement"))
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

int VELMAddUpLedgers(SSHandle h, SheetShell& shell, const TallyRates& rates,
                     const StatementPeriod* period, const std::string& nextStem, bool save,
                     StatementTotals& totals) {
    // Values that are neither a number nor "void" are named once per run.
    TallyRates quiet = rates;
    quiet.problems.clear();
    const TallyRates* use = &rates;
    const int first = period ? period->startMonth : 1;
    const int last = period ? period->endMonth : 12;
    for (int month = first; month <= last; ++month) {
        MonthNames names = VELMConvertMonthNumber(month);
        if (!VELMOpenYearFile(h, shell, names.stem, names.label)) return 0;
        if (!VELMMonthTotalRowFits(h, shell, month)) return 0;
        // The next sheet is read while this one is tallied and saved.
        VELMReadAheadYearFile(month < last ? VELMConvertMonthNumber(month + 1).stem : nextStem);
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

int VELMOpenStatementFile(SSHandle h, SheetShell& shell, const std::string& stem,
                          const std::string& captionMonth, const std::string& text) {
    if (!VELMOpenYearFile(h, shell, stem, captionMonth)) return 0;
    if (!VELMUnLockFile(h, shell)) return 0;
    platform::MessageBox(shell.owner(), text, "Reminder", platform::MessageBoxButtons::Ok,
                         platform::MessageBoxIcon::Information);
    return VELMLockFile(h, shell) ? 1 : 0;
}

int VELMYearStatement(SSHandle h, SheetShell& shell) {
    return VELMDebitStatement(h, shell, VELMCurrentTallyRates(), nullptr);
}
