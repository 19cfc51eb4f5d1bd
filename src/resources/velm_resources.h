#pragma once

// The program's resources: menu 100, accelerator table 100, the dialogs of
// the sheet window, the string table, the tool-bar bitmaps, icon 1001 and the
// help cursor 24000. RegisterVelmResources puts them into the platform's
// registry (platform::resources()); call it once before the main window is
// built. Calling it again replaces the entries with the same numbers.
namespace velm {

inline constexpr int kMainMenu = 100;
inline constexpr int kMainAccelerators = 100;
inline constexpr int kSheetDialog = 105;
inline constexpr int kUndoCopyDialog = 960;
inline constexpr int kDictionaryDialog = 3050;
inline constexpr int kMainIcon = 1001;
inline constexpr int kHelpCursor = 24000;

// The recent-file commands, first (most recent) to fifth. Their menu items
// sit in the File menu above "E&xit" and start as "&1 (blank)" ...
// "&5 (blank)", the texts the list update gives an empty slot.
inline constexpr int kRecentFileCommands[5] = {255, 260, 265, 270, 275};

// The tool-bar commands left to right; each button's bitmap has its number.
inline constexpr int kToolBarCommands[16] = {24332, 24333, 24321, 24322, 24323, 24324, 24351, 24353,
                                             500,   505,   410,   600,   3752,  202,   205,   2001};

}  // namespace velm

void RegisterVelmResources();
