#pragma once

#include <cstdint>

#include "engine/api/engine_calls.h"

// The ledger column headings and widths on a sheet.
std::int16_t VELMLabelColHdrs(engine::SSHandle hview);
