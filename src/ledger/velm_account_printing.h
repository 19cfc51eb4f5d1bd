#pragma once

#include "engine/api/engine_calls.h"

class SheetShell;

// File | Print VELM: a set of the current account's sheets, each loaded into
// the view in turn and printed without a dialog, each its own print job.
// The first sheet must load and print (Cancel at the save prompt ends the
// command with nothing done); after it, a sheet that cannot be loaded or
// printed is named at the end and the others are printed all the same.
// The welcome sheet follows the last one.
void VELMPrintAllMonths(engine::SSHandle hview, SheetShell& shell);
void VELMPrintOddMonths(engine::SSHandle hview, SheetShell& shell);
void VELMPrintEvenMonths(engine::SSHandle hview, SheetShell& shell);
// The business use, the balance review, the yearly statement and the
// itemization (the periodic statement is not among them).
void VELMPrintStatements(engine::SSHandle hview, SheetShell& shell);
