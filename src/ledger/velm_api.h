#pragma once

#include <cstdint>

#include "engine/api/engine_calls.h"

// Ledger and statement functions that lay out sheets. Each takes the sheet
// it works on and returns the engine's result code: 0, or the first failure.

// The ledger column headings and widths on sheet `hview`.
std::int16_t VELMLabelColHdrs(engine::SSHandle hview);

// The welcome sheet, laid on `hview`, which is already emptied.
std::int16_t VELMdocWelcome(engine::SSHandle hview);
