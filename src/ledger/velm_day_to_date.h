#pragma once

#include "engine/api/engine_calls.h"

class SheetShell;

// Tools | Day Numbers to Dates: on a month ledger of the current account,
// every date in column A that is a lone day number 1 to 31 becomes that day
// of the ledger's month and the account's year (15 in 03_1997.vts becomes
// 03/15/1997). Any other sheet, or no tax year set, is left alone. The
// sheet is marked changed, not saved. Returns how many dates were written.
int VELMDayToDate(engine::SSHandle hview, SheetShell& shell);
