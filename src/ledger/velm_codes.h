#pragma once

#include <cstdint>

#include "engine/api/engine_calls.h"
#include "ledger/core/codes.h"

// Writes `code` into column C of the active row; the active cell stays.
std::int16_t VELMInsertAECode(engine::SSHandle hview, const char* code);
