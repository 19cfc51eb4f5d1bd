#pragma once

#include <cstdint>
#include <string>

#include "engine/api/engine_calls.h"
#include "ledger/result_code.h"

// Reads of a ledger cell for the statements. An empty cell and one without
// a number are no failures; any other result is kept in `failure`.

// The cell's displayed text.
std::string VELMShownText(engine::SSHandle hview, std::int16_t row, std::int16_t col,
                          ledger::FirstFailure& failure);
// The cell's number, 0 when it holds none.
double VELMCellNumber(engine::SSHandle hview, std::int16_t row, std::int16_t col,
                      ledger::FirstFailure& failure);
// Whether row `row` carries the TOTAL row's signature.
bool VELMIsTotalRowAt(engine::SSHandle hview, std::int16_t row, ledger::FirstFailure& failure);
