#pragma once

#include "engine/api/engine_calls.h"

class SheetShell;

// Tools | Check Entries: checks every row of the twelve month ledgers of the
// current account in turn, asking after each faulty row (the active cell
// while it is asked) whether to go on. A month checked to its end is stamped
// "Checked: " and today's date (and ", N faults" when it had any) and saved;
// after December one summary lists each month's faults. Cancel at the first save prompt, No at a
// faulty row, a month that cannot be opened or a failed save end the check there.
void VELMCheckEntries(engine::SSHandle hview, SheetShell& shell);
