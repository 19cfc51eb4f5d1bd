#pragma once

// Controls that the dialog resources create and the shell looks up by number.

// The sheet window (dialog 105).
inline constexpr int IDC_SHEET_VIEW = 101;      // the sheet view
inline constexpr int IDC_EDIT_LINE = 102;       // the engine's edit line, under the edit bar
inline constexpr int IDC_CANCEL_MARQUEE = 103;  // cancels a bar or in-cell edit
inline constexpr int IDC_ACCEPT_MARQUEE = 104;  // ends it keeping the entry
inline constexpr int IDC_EDIT_BAR = 106;        // the edit bar

// The hidden undo copy (dialog 960).
inline constexpr int IDC_UNDO_COPY_VIEW = 970;

// The About box (dialog 22000).
inline constexpr int IDC_ABOUT_VERSION = 22001;    // "Version", then name, "Version" and number
inline constexpr int IDC_ABOUT_COPYRIGHT = 22002;  // the legal notice, two lines
inline constexpr int IDC_ABOUT_BUILD = 22003;      // the build note
