#pragma once

#include <cstdint>
#include <string>

#include "engine/api/engine_calls.h"

class SheetShell;

// Status line B3: `prefix` (or "Updated: " when empty), today's date and
// `suffix`; the sheet is marked changed, A1 selected, the result reported.
std::int16_t VELMDateStamp(engine::SSHandle hview, SheetShell& shell, const std::string& prefix,
                           const std::string& suffix = {});

// Row `row` of a statement: `text` in column B, A..F Arial 10 bold italic,
// framed by an outline border when `outline` is set. Leaves A1 selected.
std::int16_t VELMFormatSubTotalRow(engine::SSHandle hview, std::int16_t row, const char* text,
                                   bool outline);

// The two-decimal currency format on D1 to F of the last used row.
std::int16_t VELMFormatCurrency(engine::SSHandle hview);

// Selects A1 to the last used cell (A1 alone on an empty sheet).
std::int16_t VELMSelectUsedRange(engine::SSHandle hview);
