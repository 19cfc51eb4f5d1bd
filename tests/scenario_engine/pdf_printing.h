#pragma once

namespace sheet_host {

// Printing for the host's run: every job becomes a PDF file written by the
// desktop's PDF writer (with no window shown); no system printer is offered.
// Call once before the program runs.
void installPdfPrinting();

}  // namespace sheet_host
