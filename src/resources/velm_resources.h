#pragma once

#include "resources/command_ids.h"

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
inline constexpr int kFindDirectoryDialog = 3000;
inline constexpr int kPeriodDialog = 3100;
inline constexpr int kBusinessUseDialog = 3200;
inline constexpr int kNewAccountDialog = 3300;
inline constexpr int kAssetDialog = 3400;
inline constexpr int kDictionaryDialog = 3050;
inline constexpr int kImportDialog = 3420;
inline constexpr int kCsvLayoutDialog = 3440;
// The import's progress: its text and its bar.
inline constexpr int kImportProgressDialog = 3460;
inline constexpr int kImportProgressText = 3461;
inline constexpr int kImportProgressBar = 3462;
inline constexpr int kSeekDialog = 900;
inline constexpr int kReplaceEditor = 850;
inline constexpr int kBreakManDialog = 800;
inline constexpr int kMainIcon = 1001;
inline constexpr int kAboutDialog = 22000;
inline constexpr int kHelpCursor = 24000;

// The recent-file commands, first (most recent) to fifth. Their menu items
// sit in the File menu above "E&xit" and start as "&1 (blank)" ...
// "&5 (blank)", the texts the list update gives an empty slot.
inline constexpr int kRecentFileCommands[5] = {CM_FILE_ONE, CM_FILE_TWO, CM_FILE_THREE,
                                               CM_FILE_FOUR, CM_FILE_FIVE};

// The tool-bar commands left to right; each button's bitmap has its number.
inline constexpr int kToolBarCommands[16] = {
    CM_FILE_OPEN,           CM_FILE_SAVE_SS,   CM_EDIT_UNDO,           CM_EDIT_CUT,
    CM_EDIT_COPY,           CM_EDIT_PASTE,     CM_SEEK_FIND,           CM_SEEK_FIND_NEXT,
    CM_STYLE_FONT,          CM_STYLE_ALIGN,    CM_FORMAT_CURRENCY_TWO, CM_TOOLS_RECALCULATE,
    CM_TOOLS_CHECK_ENTRIES, CM_FILE_BREAK_MAN, CM_FILE_PRINT_SS,       CM_HELP_CONTENTS};

}  // namespace velm

void RegisterVelmResources();
