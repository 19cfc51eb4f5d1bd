#pragma once

#include <cstdint>
#include <vector>

#include "engine/api/engine_calls.h"
#include "ledger/core/ledger_row.h"
#include "ledger/result_code.h"

// How much of each row VELMReadLedgerRows reads.
enum class RowReading {
    Whole,  // every column
    // What the statements' sums look at: a row whose debit and credit add up
    // to 0 keeps its amounts alone; A and B are read where C is "void" (a
    // TOTAL row has it).
    ForSums,
    ForSumsWithDates,  // and A's text and date value in every counted row
};

// Rows 1 to `lastRow` of month `month`'s ledger in the view, as the
// statements read them: texts as shown, amounts as numbers (0 where there
// is none; an amount that shows an error is 0 and flagged). Failures of the
// reads are kept in `failure`.
std::vector<ledger::LedgerRow> VELMReadLedgerRows(engine::SSHandle hview, int month,
                                                  std::int16_t lastRow,
                                                  ledger::FirstFailure& failure,
                                                  RowReading reading = RowReading::Whole);
