#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/api/engine_calls.h"
#include "ledger/core/ledger_row.h"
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

// The day, month and year of a cell that holds a date value typed with its
// day (3/25/2026, Jan 5, 15-Mar-97), taken from the value whatever the
// cell's format shows; nothing for any other cell (texts, bare numbers, a
// month and year alone such as 3/2026, formulas).
std::optional<LedgerDate> VELMCellDate(engine::SSHandle hview, std::int16_t row, std::int16_t col,
                                       ledger::FirstFailure& failure);

// Whether the cell shows an error value (#DIV/0!, #VALUE! ...).
bool VELMShowsError(engine::SSHandle hview, std::int16_t row, std::int16_t col,
                    ledger::FirstFailure& failure);
