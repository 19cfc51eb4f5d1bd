#pragma once

#include <memory>
#include <vector>

#include "platform/core/print_surface.h"

namespace platform::qt {

// Printing on the desktop: PDF files written with Qt's PDF writer, and the
// system's printers through Qt's print support. Pages are drawn in points
// from the paper's corner; fonts get the same face substitutes as on screen.
class QtPrintBackend : public PrintBackend {
  public:
    std::unique_ptr<PrintSurface> createSurface() override;
    std::vector<PrinterInfo> printers() override;
};

}  // namespace platform::qt
