#pragma once

#include <cstdint>

#include "engine/api/engine_calls.h"

// Calls of the engine's interface that act on the view showing a sheet.
namespace engine {

// Drops the in-cell edit of the view showing `hss` (CancelEdit is raised).
// Ok also when no edit is under way.
int16_t SSCANCELEDIT(SSHandle hss);
// Ends the in-cell edit keeping its text (EndEdit is raised). BadEntry when
// the text is not a valid formula (the edit stays open), CellLocked when
// the cell became locked meanwhile (the edit is dropped). Ok also when no
// edit is under way.
int16_t SSENDEDIT(SSHandle hss);

namespace view {
// Whether a view showing the sheet of `hss` has an in-cell edit under way.
bool sheetBeingEdited(SSHandle hss);
}  // namespace view

}  // namespace engine
