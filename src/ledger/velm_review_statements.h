#pragma once

#include "engine/api/engine_calls.h"

class SheetShell;
struct TallyRates;

// The balance review and the miscellaneous itemization of the current
// account. Both read every month ledger first and write their statement
// once at the end, so a run that stops (a sheet that cannot be loaded or
// saved, Cancel at the save prompt) leaves the statement as it was, locked.
// 0 when the run stopped.

// Tools | Balance Review | Generate: each ledger tallied with `rates` and
// saved; its TOTAL row's D, E and F into row month + 6 of the review, the
// year's TOTAL row below, the status line stamped "Updated: ".
int VELMBalanceStatement(engine::SSHandle hview, SheetShell& shell, const TallyRates& rates);

// Tools | Group Misc | Generate: every row coded exactly "a=misc", then
// every row coded "e=misc", of the twelve ledgers (read, not changed) as
// date, description, code and debit below "Assets" and "Expenses"; the
// rows tallied with `rates`, the status line stamped "Updated: ".
int VELMGroupMisc(engine::SSHandle hview, SheetShell& shell, const TallyRates& rates);
