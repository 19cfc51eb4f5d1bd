#pragma once

#include <cstdint>
#include <string>

#include "engine/api/engine_calls.h"
#include "ledger/core/account.h"
#include "ledger/core/statement_sum.h"

class SheetShell;
struct TallyRates;

// The debit engine's pass over the ledgers of `account`: every month ledger of the range
// (all twelve without `period`) is loaded, tallied with `rates`, saved
// (unless `save` is false or the tally changed nothing in it) and its rows
// added into `totals` (ledger::addToStatement); `nextStem` is the sheet read ahead after the last
// month. 0 when the run stopped (a sheet that could not be loaded or saved, already said).
int VELMAddUpLedgers(engine::SSHandle hview, SheetShell& shell, const ledger::Account& account,
                     const TallyRates& rates, const StatementPeriod* period,
                     const std::string& nextStem, bool save, StatementTotals& totals);

// Generates the yearly statement (`period` null) or the periodic statement
// of `account`: every month ledger of the range is loaded,
// tallied with `rates`, saved and read; then the statement sheet is loaded
// once, the totals written, tallied, and the sheet locked again. 0 when the
// run stopped (a sheet that could not be loaded or saved, Cancel at the save
// prompt): the statement file is then as it was.
int VELMDebitStatement(engine::SSHandle hview, SheetShell& shell, const ledger::Account& account,
                       const TallyRates& rates, const StatementPeriod* period);

// Locks the statement in the view after it was written: saved and
// read-only, or, when the writing `failed` (reported here), read-only again
// without saving, so that the file keeps the last statement. 1 when saved.
int VELMFinishStatement(engine::SSHandle hview, SheetShell& shell, std::int16_t failed);

// Tools | Yearly Statement | Generate, with the business-use settings of now.
int VELMYearStatement(engine::SSHandle hview, SheetShell& shell);

// Opens a generated statement of `account` for reading: loads the
// sheet of `stem`, shows the reminder `text` and leaves it protected and
// read-only. 0 when it could not be loaded (already said) or locked.
int VELMOpenStatementFile(engine::SSHandle hview, SheetShell& shell, const ledger::Account& account,
                          const std::string& stem, const std::string& captionMonth,
                          const std::string& text);
// The same for the account of the settings now.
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
