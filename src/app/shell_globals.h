#pragma once

#include <cstdint>

#include "engine/api/engine_calls.h"

// The program-wide state shared by the shell and the commands.

namespace platform {
class TEdit;
class TTextGadget;
class TVbxControl;
}  // namespace platform

class SDIDecFrame;
class JssDlg;
class BookLocks;
class SheetOnDisk;

using Flag = std::uint16_t;

// The settings file, as the profile functions take its name.
inline constexpr const char* kIni = "c:\\windows\\VELM.ini";

extern char afile[256];                  // start-up file from the command line
extern Flag bAfileTooLong;               // the named start-up file did not fit afile
extern SDIDecFrame* frame;               // the main frame
extern platform::TTextGadget* pSBstate;  // keyboard-hint field of the status bar
extern platform::TTextGadget* pSBcell;   // active-cell field
extern Flag bAutoCalc;                   // auto recalculation to restore after a bar formula
extern std::int16_t equalctr;            // '=' key-downs in the edit bar, 0..2
extern Flag bKeyNote;                    // a temporary hint shows in pSBstate

extern engine::SSHandle hview;   // the sheet in the view
extern std::int16_t sserr;       // result of the last engine call
extern JssDlg* pSSdlg;           // the frame's client
extern Flag IsSSModified;        // unsaved changes
extern std::int16_t rOld, cOld;  // active cell at the last cell-field update
extern Flag bUpdateSS;           // next idle pass rewrites the cell field and the edit bar
extern Flag bKeyFlag;            // next idle pass cancels an in-cell edit a command key started
extern Flag bDelete;             // next idle pass reloads the edit bar

// Edit bar.
extern Flag bEditBarEdit;  // a bar edit is under way
extern Flag bInCellEdit;   // an in-cell edit is under way in the view
extern char ActCellEntry[255];
extern char FirstCell[255];
extern Flag bControl;  // Ctrl is down in the view
extern std::int16_t LastKeyPress;

// Controls of the sheet dialog.
extern platform::TVbxControl* pSSedit;
extern platform::TVbxControl* pSSview;
extern platform::TVbxControl* pSSnew;
extern platform::TEdit* pEDbar;
extern platform::TVbxControl* pBNx;
extern platform::TVbxControl* pBNcheck;

// Document. Paths are kept whole (host paths are longer than the old limits).
extern Flag jfb;  // the document has a file name
extern char SheetPath[256];
extern char SheetName[256];
extern char SheetExt[256];

// The locks on the current account and on a plain sheet open for editing.
extern BookLocks bookLocks;
// The file the sheet in the view was read from, as it was then.
extern SheetOnDisk sheetOnDisk;

// Undo copy.
extern Flag IsEditActive;
extern platform::TVbxControl* pSScopy;

// Printing: a print area is believed to be set on the view.
extern Flag PrintAreaExist;
