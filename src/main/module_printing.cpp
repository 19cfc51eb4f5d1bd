#include "main/module_printing.h"

#include <cstdio>

#include "platform/qt/desktop_module.h"
#include "platform/services/program_module.h"

ModulePrinting::ModulePrinting() {
    platform::installPrintBackend(this);
}

ModulePrinting::~ModulePrinting() {
    // The module's printing takes itself out as it ends.
    if (printing_) stop_(printing_);
    if (platform::currentPrintBackend() == this) platform::installPrintBackend(nullptr);
}

platform::PrintBackend* ModulePrinting::load() {
    if (loaded_ || failed_) return loaded_;
    module_ = std::make_unique<platform::ProgramModule>(platform::qt::kDesktopModuleFile);
    auto start = module_->function<platform::qt::DesktopStartPrinting>("velmDesktopStartPrinting");
    stop_ = module_->function<platform::qt::DesktopStopPrinting>("velmDesktopStopPrinting");
    if (!start || !stop_) {
        failed_ = true;
        std::fprintf(stderr, "velm: printing is not available: %s\n", module_->error().c_str());
        return nullptr;
    }
    // The module's printing installs itself as the backend; this one hands
    // it the jobs that were already asked of it.
    printing_ = start();
    loaded_ = platform::currentPrintBackend();
    return loaded_;
}

std::unique_ptr<platform::PrintSurface> ModulePrinting::createSurface() {
    platform::PrintBackend* backend = load();
    return backend ? backend->createSurface() : nullptr;
}
