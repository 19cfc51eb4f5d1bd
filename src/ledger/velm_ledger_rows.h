#pragma once

#include <cstdint>
#include <vector>

#include "engine/api/engine_calls.h"
#include "ledger/core/ledger_row.h"
#include "ledger/result_code.h"

// Rows 1 to `lastRow` of month `month`'s ledger in the view, as the
// statements read them: texts as shown, amounts as numbers (0 where there
// is none; an amount that shows an error is 0 and flagged). Failures of the
// reads are kept in `failure`.
std::vector<ledger::LedgerRow> VELMReadLedgerRows(engine::SSHandle hview, int month,
                                                  std::int16_t lastRow,
                                                  ledger::FirstFailure& failure);
