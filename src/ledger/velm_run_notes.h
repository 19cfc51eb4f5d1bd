#pragma once

#include "engine/api/engine_calls.h"
#include "ledger/core/row_list.h"

class SheetShell;

// One message naming the amounts that showed an error and counted as 0;
// nothing when there are none.
void VELMReportUnreadAmounts(SheetShell& shell, const VELMRowList& unreadable);

// Whether month `month`'s ledger in the view has room for its TOTAL row;
// if not, one message naming the month and what to do, and false: the run
// stops there, its statement left as it was.
bool VELMMonthTotalRowFits(engine::SSHandle hview, SheetShell& shell, int month);
