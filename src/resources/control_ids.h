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

// Break Man (dialog 800).
inline constexpr int IDC_BREAK_ADD = 802;
inline constexpr int IDC_BREAK_REMOVE = 804;
inline constexpr int IDC_BREAK_FIND = 806;
inline constexpr int IDC_BREAK_HELP = 808;
inline constexpr int IDC_BREAK_GROUP = 810;
inline constexpr int IDC_BREAK_ROW = 812;
inline constexpr int IDC_BREAK_COL = 814;
inline constexpr int IDC_BREAK_BOTH = 816;
