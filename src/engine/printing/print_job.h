#pragma once

#include <string>

#include "engine/result_codes.h"

namespace engine {
class Sheet;
}

// One print run of a sheet: its pages drawn on a surface of the installed
// backend, every copy after the other (collated).
namespace engine::printing {

struct PrintRequest {
    int copies = 1;
    int fromPage = 0;     // 1-based; 0: from the first
    int toPage = 0;       // 0: to the last
    std::string pdfPath;  // set: print to this PDF file
};

// The printer Print Setup chose for the run; empty: the system's default.
std::string& chosenPrinter();

// $VELM_PRINT_DIR, or "" when PDFs are not redirected to a folder.
std::string printFolder();

// A path in `folder` for a PDF of the sheet titled `title` that names no
// existing file: the title's file name without directories or extension,
// characters other than letters, digits, blank, '-', '_' and '.' turned
// into '_' ("untitled" when nothing is left), then "-2", "-3" ... as needed.
std::string pdfPathIn(const std::string& folder, const std::string& title);

// Prints the sheet. Output: request.pdfPath, else a new PDF in the print
// folder when one is set, else the chosen printer.
ResultCode printSheet(const Sheet& sheet, const PrintRequest& request);

}  // namespace engine::printing
