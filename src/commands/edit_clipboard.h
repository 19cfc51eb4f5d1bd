#pragma once

class SDIDecFrame;
struct ShellState;

// Copy and Paste of the Edit menu, for the fills that build on them: each
// returns whether the engine did the copy or paste (false after the
// open-edit guard or an engine error, already reported or hinted).
bool JCopySelection(SDIDecFrame& frame, ShellState& s);
bool JPasteSelection(SDIDecFrame& frame, ShellState& s);
