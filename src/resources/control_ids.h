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
// The Seek dialog (900).
inline constexpr int IDC_SEEK_SEARCH_GROUP = 910;
inline constexpr int IDC_SEEK_SEARCH = 912;  // "Search for:"
inline constexpr int IDC_SEEK_REPLACE_ENABLE = 914;
inline constexpr int IDC_SEEK_FROM_START = 916;
inline constexpr int IDC_SEEK_CASE = 918;
inline constexpr int IDC_SEEK_WHOLE_WORD = 919;
inline constexpr int IDC_SEEK_REPLACE_GROUP = 920;
inline constexpr int IDC_SEEK_REPLACE = 922;  // "Replace with:"
inline constexpr int IDC_SEEK_MODE_GROUP = 924;
inline constexpr int IDC_SEEK_PROMPT = 926;
inline constexpr int IDC_SEEK_ALL = 928;
inline constexpr int IDC_SEEK_CANCEL = 930;
inline constexpr int IDC_SEEK_HELP = 932;

// The Replace editor (850): the cell's text and the search text under its match.
inline constexpr int IDC_REPLACE_UPPER = 855;
inline constexpr int IDC_REPLACE_LOWER = 858;
// Break Man (dialog 800).
inline constexpr int IDC_BREAK_ADD = 802;
inline constexpr int IDC_BREAK_REMOVE = 804;
inline constexpr int IDC_BREAK_FIND = 806;
inline constexpr int IDC_BREAK_HELP = 808;
inline constexpr int IDC_BREAK_GROUP = 810;
inline constexpr int IDC_BREAK_ROW = 812;
inline constexpr int IDC_BREAK_COL = 814;
inline constexpr int IDC_BREAK_BOTH = 816;
