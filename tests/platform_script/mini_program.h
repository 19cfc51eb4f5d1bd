#pragma once

// A small program on the platform core for the script host's tests: a frame
// with a menu, tool bar and status bar, a Find dialog, a message box, an
// input box, a file dialog, library controls and a loop that polls Escape.
namespace mini {

enum : int {
    CmNew = 101,
    CmSave = 102,
    CmFind = 103,
    CmRename = 104,
    CmOpen = 105,
    CmCount = 106,
    CmGrid = 107,
    CmPalette = 108,
    CmIdle = 109,  // from now on idle passes are counted in the caption  // a modeless dialog:
                   // opened, then hidden and shown in turn
    FindDialog = 200,
    PaletteDialog = 210,
    IdWhat = 201,
    IdCase = 202,
    IdList = 203,
    IdOff = 204,
    IdMarquee = 205,  // an MhMarque
    IdSheet = 206,    // a "MiniSheet" library control presenting a small grid
};

int runMiniProgram(int argc, char** argv);

}  // namespace mini
