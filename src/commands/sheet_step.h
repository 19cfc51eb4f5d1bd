#pragma once

#include <cstdint>

#include "engine/api/engine_calls.h"

class SDIDecFrame;
struct ShellState;

// One engine step on the selection or sheet (a format, a style or
// calculation dialog); marks the sheet changed when it took.
void applyToSheet(SDIDecFrame& frame, ShellState& s, std::int16_t (*call)(engine::SSHandle));
