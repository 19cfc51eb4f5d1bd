#pragma once

#include <memory>
#include <vector>

#include "platform/core/print_surface.h"

namespace platform {
class ProgramModule;
}

// Printing for a run without the desktop: installed as the print backend for
// as long as it lives, it loads the desktop module at the first print job
// and hands the job to the module's Qt printing. When the module cannot be
// loaded, jobs fail and the reason is written to standard error once.
class ModulePrinting : public platform::PrintBackend {
  public:
    ModulePrinting();
    ~ModulePrinting() override;
    ModulePrinting(const ModulePrinting&) = delete;
    ModulePrinting& operator=(const ModulePrinting&) = delete;

    std::unique_ptr<platform::PrintSurface> createSurface() override;
    // Without a window system jobs go to PDF files: no printers are listed.
    std::vector<platform::PrinterInfo> printers() override { return {}; }

  private:
    platform::PrintBackend* load();

    std::unique_ptr<platform::ProgramModule> module_;
    void* printing_ = nullptr;
    void (*stop_)(void*) = nullptr;
    platform::PrintBackend* loaded_ = nullptr;
    bool failed_ = false;
};
