#pragma once

#include <cstdint>
#include <vector>

#include "engine/api/engine_calls.h"
#include "ledger/core/ledger_row.h"
#include "ledger/result_code.h"

// Rows 1 to `lastRow` of month `month`'s ledger in the view, as the
// statements read them: texts as shown, amounts as numbers (0 where there
// is none; an amount that shows an error is 0 and flagged). Only what
// counts is read: a row whose debit and credit add up to 0 keeps its
// amounts alone; A and B are read where C is "void" (a TOTAL row has it),
// and A's text and date value in every row when `dates` (the periodic
// statement's first and last month). Failures of the reads are kept in
// `failure`.
std::vector<ledger::LedgerRow> VELMReadLedgerRows(engine::SSHandle hview, int month,
                                                  std::int16_t lastRow, bool dates,
                                                  ledger::FirstFailure& failure);
