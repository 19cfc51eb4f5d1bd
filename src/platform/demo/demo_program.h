#pragma once

// A small frame of the platform (menu, tool bar, status bar, a dialog and a
// message box) that stands in for the program until its shell exists.
namespace platform::demo {

int runDemoProgram(int argc, char** argv);

// Commands (menu items and tool-bar buttons).
inline constexpr int CmOpenDialog = 101;  // File | Dialog...  (Ctrl+D), opens dialog 300
inline constexpr int CmSave = 103;        // File | Save (Ctrl+S): enabled after OK in the dialog
inline constexpr int CmAsk = 102;         // File | Question...: Yes/No/Cancel message box
inline constexpr int CmToggleGrid = 201;  // View | Grid: toggles its check mark
inline constexpr int CmRulers = 202;      // View | Rulers: always grayed
inline constexpr int CmAbout = 2009;      // Help | About...: an OK message box

// Resources.
inline constexpr int MenuId = 100;
inline constexpr int AcceleratorsId = 100;
inline constexpr int DemoDialogId = 300;

// The edit line in the frame's client window.
inline constexpr int ClientEdit = 106;
// Controls of the demo dialog (300), caption "Demo Dialog".
inline constexpr int NameEdit = 301;       // edit, 31-byte field
inline constexpr int RememberCheck = 302;  // check box "&Remember"
inline constexpr int MonthlyRadio = 303;   // radio buttons in group box 305
inline constexpr int YearlyRadio = 304;
inline constexpr int GroupBox = 305;
inline constexpr int CodeList = 306;    // sorted list box of ledger codes
inline constexpr int MonthCombo = 307;  // drop-down list of months
inline constexpr int HelpButton = 998;  // "&Help": a "Quick Help" message box

// Status-bar fields.
inline constexpr int StateField = 180;  // 26 characters
inline constexpr int CellField = 175;   // 16 characters

}  // namespace platform::demo
