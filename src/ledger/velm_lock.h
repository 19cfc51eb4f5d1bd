#pragma once

#include "engine/api/engine_calls.h"

class SheetShell;

// Protects the sheet in the view, saves it to its own path (unless `save`
// is false: the file already holds the sheet) and makes the file read-only.
// False when the save or the read-only step failed (both reported).
bool VELMLockFile(engine::SSHandle hview, SheetShell& shell, bool save = true);

// Makes the current sheet's file writable again and releases the sheet's
// protection (the used range is left selected). False, with a message, when
// the file stays read-only: a later save would be lost.
bool VELMUnLockFile(engine::SSHandle hview, SheetShell& shell);
