#pragma once

// A small frame of the platform for scripting the engine's sheet controls:
// its client dialog holds the view (101) and the edit line (102), its menu
// calls every engine dialog and printing, and its status bar shows what
// happened:
//   field 1  the view's events as they arrive: "event N: StartEdit B2"
//   field 2  the result code of the last command: "Font: result 23"
//   field 3  what a Show command reads back from the sheet
namespace sheet_host {

int runSheetProgram(int argc, char** argv);

inline constexpr int kView = 101;
inline constexpr int kEditLine = 102;

// Resources.
inline constexpr int kMenu = 100;
inline constexpr int kSheetDialog = 105;

// Commands.
enum Command : int {
    CmOpen = 601,  // File|Open...: the open dialog, then the file read
    CmSaveAs,      // File|Save As...: the save dialog, then the file written
    CmPrint,       // File|Print...: printing with the print dialog
    CmPrintNow,    // File|Print Now: printing without it
    CmPrintSetup,  // File|Print Setup...
    CmPageSetup,   // File|Page Setup...

    CmNumberFormat = 611,  // Format|Number...
    CmFont,                // Format|Font...
    CmAlignment,           // Format|Alignment...
    CmBorder,              // Format|Border...
    CmPattern,             // Format|Pattern...
    CmProtection,          // Format|Protection...
    CmRowHeight,           // Format|Row Height...
    CmColWidth,            // Format|Column Width...
    CmPalette,             // Format|Palette...

    CmGoto = 621,   // Data|Goto...
    CmSort,         // Data|Sort...
    CmCalculation,  // Data|Calculation...

    CmPrintArea = 631,   // Sheet|Print Area...: an input box for the view's "PrintArea"
    CmPageBreak,         // Sheet|Page Break: a row break above the active cell
    CmProtect,           // Sheet|Protect: switches the sheet's protection on and off
    CmShowStyle,         // Sheet|Show Style: the active cell's appearance
    CmShowPageSetup,     // Sheet|Show Page Setup
    CmShowCalculation,   // Sheet|Show Calculation
    CmShowPalette,       // Sheet|Show Palette: the colours that differ from the defaults
    CmAllowSelections,   // Sheet|Allow Selections: the view's "AllowSelections", checked while 1
    CmAllowEditHeaders,  // Sheet|Allow Edit Headers: the view's "AllowEditHeaders", checked while 1
    CmShowHeading,       // Sheet|Show Heading: the active column's heading text
};

// Status-bar fields.
inline constexpr int kEventField = 1;
inline constexpr int kResultField = 2;
inline constexpr int kShowField = 3;

}  // namespace sheet_host
