#include "platform/qt/desktop_module.h"

#include "platform/qt/qt_host.h"
#include "platform/qt/qt_printing.h"

extern "C" {

int velmDesktopRun(int argc, char** argv, platform::ProgramMain program) {
    return platform::qt::runDesktop(argc, argv, program);
}

void* velmDesktopStartPrinting() {
    return new platform::qt::QtPrinting;
}

void velmDesktopStopPrinting(void* printing) {
    delete static_cast<platform::qt::QtPrinting*>(printing);
}
}
