#pragma once

#include <cstdint>
#include <string>

#include "engine/api/engine_calls.h"
#include "ledger/core/account.h"
#include "ledger/tax_schedule.h"

class SheetShell;
struct TallyRates;

// The tax schedule sheet of an account (stem "tax"): the schedule's lines,
// Part IV, Part V, the assets placed in service and the estimate.

// The title row of a new tax schedule sheet and its column widths.
std::int16_t VELMdocTaxSchedule(engine::SSHandle hview);

// A new tax schedule sheet in the view, as an account's is made: the ledger
// column headings, the title rows (`accountName` in B1 where given) and the
// title row of the schedule.
std::int16_t VELMNewTaxScheduleSheet(engine::SSHandle hview, const std::string& accountName);

// Writes `schedule` below the title row of the sheet in the view (whatever
// was there before goes) and formats its amounts as money. The first
// failure, 0 when none.
std::int16_t VELMWriteTaxScheduleSheet(engine::SSHandle hview, const TaxSchedule& schedule);

// The schedule of `account` with the business-use settings of
// now: VELM.TAX read, every month ledger loaded, tallied, saved (when
// `save`) and added up by the debit engine, the year's inputs read. False
// when it stopped (said already, through `shell`); `accountName` is B1 of
// the last ledger read.
bool VELMWorkOutTaxSchedule(engine::SSHandle hview, SheetShell& shell,
                            const ledger::Account& account, bool save, TaxSchedule& schedule,
                            std::string& accountName);
// The same for the account of the settings now.
bool VELMWorkOutTaxSchedule(engine::SSHandle hview, SheetShell& shell, bool save,
                            TaxSchedule& schedule, std::string& accountName);

// Tools | Tax Schedule | Generate: works the schedule out and writes it into
// the account's tax.vts (made from its template first where the account has
// none), which is then locked. 0 when it stopped.
int VELMTaxSchedule(engine::SSHandle hview, SheetShell& shell, TaxSchedule* schedule = nullptr);

// Tools | Tax Schedule | Open File.
int VELMOpenTaxScheduleFile(engine::SSHandle hview, SheetShell& shell);

// The caption text of the sheet.
inline constexpr const char* kTaxScheduleCaption = "Tax Schedule";
