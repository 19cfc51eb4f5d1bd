#pragma once

#include <cstdint>

#include "engine/api/engine_calls.h"
#include "ledger/velm_book_locks.h"
#include "ledger/velm_recovery.h"
#include "ledger/velm_sheet_on_disk.h"

// The state of one run of the program: the shell's, and the commands' through
// their parameter (`s.hview`).

namespace platform {
class TEdit;
class TTextGadget;
class TVbxControl;
}  // namespace platform

class SDIDecFrame;
class JssDlg;

using Flag = std::uint16_t;

// Everything the shell keeps while the program runs. A start of the program
// (`JssApp`) begins a fresh one and its end lets it go, so a second start in
// one process begins as the first did. A new piece of the shell's state is a
// field here (and, for the shell's own code, a name in shell_globals.h).
struct ShellState {
    char afile[256] = "";                  // start-up file from the command line
    Flag bAfileTooLong = {};               // the named start-up file did not fit afile
    SDIDecFrame* frame = {};               // the main frame
    platform::TTextGadget* pSBstate = {};  // keyboard-hint field of the status bar
    platform::TTextGadget* pSBcell = {};   // active-cell field
    Flag bAutoCalc = {};                   // auto recalculation to restore after a bar formula
    std::int16_t equalctr = {};            // '=' key-downs in the edit bar, 0..2
    Flag bKeyNote = {};                    // a temporary hint shows in pSBstate

    engine::SSHandle hview = {};      // the sheet in the view
    std::int16_t sserr = {};          // result of the last engine call
    JssDlg* pSSdlg = {};              // the frame's client
    Flag IsSSModified = {};           // unsaved changes
    std::int16_t rOld = 0, cOld = 0;  // active cell at the last cell-field update
    Flag bUpdateSS = {};              // next idle pass rewrites the cell field and the edit bar
    Flag bKeyFlag = {};  // next idle pass cancels an in-cell edit a command key started
    Flag bDelete = {};   // next idle pass reloads the edit bar

    // Edit bar.
    Flag bEditBarEdit = {};  // a bar edit is under way
    Flag bInCellEdit = {};   // an in-cell edit is under way in the view
    char ActCellEntry[255] = "";
    char FirstCell[255] = "";
    Flag bControl = {};  // Ctrl is down in the view
    std::int16_t LastKeyPress = {};

    // Controls of the sheet dialog.
    platform::TVbxControl* pSSedit = {};
    platform::TVbxControl* pSSview = {};
    platform::TVbxControl* pSSnew = {};
    platform::TEdit* pEDbar = {};
    platform::TVbxControl* pBNx = {};
    platform::TVbxControl* pBNcheck = {};

    // Document. Paths are kept whole (host paths are longer than the old limits).
    Flag jfb = {};  // the document has a file name
    char SheetPath[256] = "";
    char SheetName[256] = "";
    char SheetExt[256] = "";

    // The locks on the current account and on a plain sheet open for editing.
    BookLocks bookLocks;
    // The file the sheet in the view was read from, as it was then.
    SheetOnDisk sheetOnDisk;
    // The copy of a changed sheet kept for recovery after a crash.
    SheetRecovery sheetRecovery;

    // Undo copy.
    Flag IsEditActive = {};
    platform::TVbxControl* pSScopy = {};

    // Printing: a print area is believed to be set on the view.
    Flag PrintAreaExist = {};
};

// The state of the run under way.
ShellState& shellState();

// Begins a fresh state (and lets the one before go: its locks, its sheet's
// file record); also puts the ledger dialogs' records kept while the program
// runs back to their first values.
void startShellState();
