#pragma once

#include <cstdint>

#include "engine/api/engine_calls.h"

// Layouts of the statement sheets, written into the sheet below the common
// title rows when an account is created. Each returns the first failing
// engine result and leaves A1 selected. The row numbers are where the
// statement generators write their totals.
std::int16_t VELMdocYear(engine::SSHandle hview);
std::int16_t VELMdocPeriodic(engine::SSHandle hview);
std::int16_t VELMdocMonthBalance(engine::SSHandle hview);
std::int16_t VELMdocMiscItem(engine::SSHandle hview);
// Rows 7 to 68 shared by the yearly and the periodic statement.
std::int16_t VELMdocProperty(engine::SSHandle hview);
