#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/api/engine_calls.h"
#include "ledger/result_code.h"
#include "ledger/velm_run_notes.h"

class SheetShell;
struct TallyRates;

// A ledger code of the yearly and periodic statements and the statement row
// whose column D takes the code's debit total.
struct StatementCodeRow {
    const char* code;
    std::int16_t row;
};
// The 44 codes in statement row order.
std::span<const StatementCodeRow> VELMStatementCodeRows();

// What the debit engine adds up over the month ledgers of a run.
struct StatementTotals {
    static constexpr std::size_t kCodes = 44;
    std::array<double, kCodes> debits{};    // by code, in VELMStatementCodeRows() order
    std::array<double, kCodes> adjusted{};  // the same rows' own column E after the tally
    std::array<int, kCodes> rows{};         // counted rows of each code
    double credits = 0;
    // Debits of rows whose code is none of the 44 (obsolete, unknown, or
    // spelt otherwise), by code text; "void" rows are not listed.
    std::map<std::string, double> uncounted;
    VELMRowList unreadable;  // amounts that show an error, counted as 0
    VELMRowList undated;     // rows without a day counted in the period's last month
};

// The span of days of a periodic statement; the texts go into its status line.
struct StatementPeriod {
    int startMonth = 1, startDay = 1, endMonth = 12, endDay = 31;
    std::string fromText, toText;
};

// The day of a ledger date as the periodic statement reads it: a lone number
// 1 to 31 is the day itself; otherwise the leading digits of the date's
// second field (3/15/97, 03/15/1997 and Mar 15 give 15), 0 when there are none.
int VELMDayOfDate(std::string_view date);
// The day of the date in column A of `row` of the ledger in the view: a
// date value's own day, else VELMDayOfDate of the text shown.
int VELMDayOfLedgerDate(engine::SSHandle hview, std::int16_t row, ledger::FirstFailure& failure);

// The debit engine's pass over the ledgers: every month ledger of the range
// (all twelve without `period`) is loaded, tallied with `rates`, saved
// (unless `save` is false or the tally changed nothing in it) and added
// into `totals`, the TOTAL rows left
// out; `nextStem` is the sheet read ahead after the last month. 0 when the
// run stopped (a sheet that could not be loaded or saved, already said).
int VELMAddUpLedgers(engine::SSHandle hview, SheetShell& shell, const TallyRates& rates,
                     const StatementPeriod* period, const std::string& nextStem, bool save,
                     StatementTotals& totals);

// Generates the yearly statement (`period` null) or the periodic statement
// of the current account: every month ledger of the range is loaded,
// tallied with `rates`, saved and read; then the statement sheet is loaded
// once, the totals written, tallied, and the sheet locked again. 0 when the
// run stopped (a sheet that could not be loaded or saved, Cancel at the save
// prompt): the statement file is then as it was.
int VELMDebitStatement(engine::SSHandle hview, SheetShell& shell, const TallyRates& rates,
                       const StatementPeriod* period);

// Locks the statement in the view after it was written: saved and
// read-only, or, when the writing `failed` (reported here), read-only again
// without saving, so that the file keeps the last statement. 1 when saved.
int VELMFinishStatement(engine::SSHandle hview, SheetShell& shell, std::int16_t failed);

// Tools | Yearly Statement | Generate, with the business-use settings of now.
int VELMYearStatement(engine::SSHandle hview, SheetShell& shell);

// Opens a generated statement of the current account for reading: loads the
// sheet of `stem`, shows the reminder `text` and leaves it protected and
// read-only. 0 when it could not be loaded (already said) or locked.
int VELMOpenStatementFile(engine::SSHandle hview, SheetShell& shell, const std::string& stem,
                          const std::string& captionMonth, const std::string& text);

// The reminder of a statement's Open command.
inline constexpr const char* kStatementReminder =
    "Important - Do not change or modify this file.  Use the statement's Generate command, to "
    "generate this statement.  This file is protected.   ";
inline constexpr const char* kPeriodicReminder =
    "Important - Do not change or modify this file.  Use the statement's Generate command, to "
    "generate this statement.  Use Save As to rename and save quarterly statements.  This file "
    "is protected.   ";
