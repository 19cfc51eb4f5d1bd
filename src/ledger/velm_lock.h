#pragma once

#include "engine/api/engine_calls.h"

class SheetShell;

// Protects the sheet in the view, saves it to its own path (unless `save`
// is false: the file already holds the sheet) and makes the file read-only,
// also when the save failed. False when the save or the read-only step
// failed (both reported); `saved`, when given, tells whether the save went
// well (or was not asked for).
bool VELMLockFile(engine::SSHandle hview, SheetShell& shell, bool save = true,
                  bool* saved = nullptr);

// Makes the current sheet's file writable again and releases the sheet's
// protection (the used range is left selected). False, with a message, when
// the file stays read-only: a later save would be lost.
bool VELMUnLockFile(engine::SSHandle hview, SheetShell& shell);
