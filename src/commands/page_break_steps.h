#pragma once

#include <cstdint>
#include <functional>

#include "engine/api/engine_calls.h"

// The page-break steps shared by the Page Breaks popup and Break Man. Each
// returns the first engine result that was not 0.

enum class BreakMode { Both, Column, Row };

// Both: a row and a column break at the active cell; Column: a break before
// the active column; Row: before the active row.
std::int16_t AddBreakAtActiveCell(engine::SSHandle hss, BreakMode mode);
std::int16_t RemoveBreakAtActiveCell(engine::SSHandle hss, BreakMode mode);

// Moves the active cell to the next break right of it (Column), below it
// (Row), or right of it, else below it (Both); stays when none follows.
std::int16_t FindNextBreak(engine::SSHandle hss, BreakMode mode);

// One direction's calls for clearing: the next break after a row or column,
// its removal, and placing the active cell beside it.
struct BreakCalls {
    std::function<std::int16_t(std::int16_t start, std::int16_t* next)> next;
    std::function<std::int16_t(std::int16_t at)> remove;
    std::function<std::int16_t(std::int16_t at)> place;
};

// Removes the breaks reported after 1 one by one. A break still reported
// after its removal stops the clearing with NotAllowed and is left in
// `stuck`, so a removal that does not take never loops.
std::int16_t ClearBreaksAfterFirst(const BreakCalls& calls, std::int16_t* stuck);

struct StuckBreak {
    bool row = false;     // a row break, else a column break
    std::int16_t at = 0;  // its row or column; 0 when none stuck
};

// Removes every column break after column 1, then every row break after row
// 1, leaving A1 active.
std::int16_t ClearAllBreaks(engine::SSHandle hss, StuckBreak* stuck);
