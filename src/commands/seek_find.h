#pragma once

class SDIDecFrame;
struct ShellState;

// Find Next (F3): the next match of the Seek options `dsx` from the active
// cell; with Replace on, each match replaced (asked about when Prompt is on).
void CmSeekFindNext(SDIDecFrame& frame, ShellState& s);
