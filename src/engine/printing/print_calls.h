#pragma once

#include <cstdint>

#include "engine/result_codes.h"

// Printing a sheet through the installed print backend
// (platform/core/print_surface.h).
namespace engine {

using SSHandle = uint32_t;

// Prints the sheet's pages: its print areas (else the cells in use), page
// breaks and page setup. showDialog 1 shows the print dialog first (copies,
// page range, print to file; Cancel gives Cancelled), 0 prints one copy of
// every page at once. Output: the printer chosen in Print Setup (the
// system's default until then); when $VELM_PRINT_DIR names a folder (the
// script host sets it), a new PDF file there named after the sheet's title.
// NoPrinter without a backend, a usable folder or a printer set up on the
// system, PrintFailed when the
// backend fails. A sheet with nothing in it prints nothing.
int16_t SSFILEPRINT(SSHandle hss, int16_t showDialog);
// The copies the print dialog of the last SSFILEPRINT took, 0 when it
// showed none (or was cancelled).
int SSLastDialogCopies();

// The printer, paper and orientation for the sheet's printing.
int16_t SSFILEPRINTSETUPDLG(SSHandle hss);

}  // namespace engine
