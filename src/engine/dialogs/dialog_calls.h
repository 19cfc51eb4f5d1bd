#pragma once

#include <cstdint>

#include "engine/result_codes.h"
#include "platform/core/message.h"

// The engine's own dialogs. Each is a modal platform dialog owned by the
// active window and acts on the sheet's selection (its first range where a
// block is meant) or the sheet. OK applies the choices; Cancel returns
// Cancelled (23) and changes nothing. BadHandle for an unknown sheet,
// EditInProgress while an entry is being edited in a view.
namespace engine {

using SSHandle = uint32_t;

// Moves to a typed cell or range ("B7", "a1:c3").
int16_t SSGOTODLG(SSHandle hss);
// Sorts the first range of the selection by rows or columns, up to three keys.
int16_t SSSORTDLG(SSHandle hss);
// Automatic or manual recalculation, iteration; "Calc Now" recalculates.
int16_t SSCALCULATIONDLG(SSHandle hss);
// A number format code for the selection, from the list or typed.
int16_t SSFORMATNUMBERDLG(SSHandle hss);
// Face, size, bold, italic, underline, strike-out and colour of the selection.
int16_t SSFORMATFONTDLG(SSHandle hss);
// Horizontal and vertical alignment and wrapping of the selection.
int16_t SSFORMATALIGNMENTDLG(SSHandle hss);
// Outline and inner lines of the first range, their colours and shading.
int16_t SSFORMATBORDERDLG(SSHandle hss);
// Background colour and shading of the selection.
int16_t SSFORMATPATTERNDLG(SSHandle hss);
// Locked and hidden flags of the selection.
int16_t SSPROTECTIONDLG(SSHandle hss);
// The sheet's sixteen colours: red, green and blue of each, or the defaults.
int16_t SSCOLORPALETTEDLG(SSHandle hss);
// Height in points of the selection's rows.
int16_t SSROWHEIGHTDLG(SSHandle hss);
// Width in characters of the selection's columns, or the best fit.
int16_t SSCOLWIDTHDLG(SSHandle hss);
// Paper, orientation, margins, header, footer, scaling, centring, gridlines,
// headings and page order of the sheet.
int16_t SSFILEPAGESETUPDLG(SSHandle hss);

// The file-open dialog for sheet files: `buffer` receives the chosen path,
// "" on Cancel (Cancelled) or when the path does not fit in length - 1
// bytes (BadArgument). `owner` 0: the active window.
int16_t SSOPENFILEDLG(const char* title, platform::WindowHandle owner, char* buffer,
                      int16_t length);
// The save dialog: `buffer` holds the proposed name and receives the chosen
// path; `fileType` receives 1 for a ".vts" name, else 2. Asks before an
// existing file is replaced.
int16_t SSSAVEFILEDLG(SSHandle hss, const char* title, char* buffer, int16_t length,
                      int16_t* fileType);

}  // namespace engine
