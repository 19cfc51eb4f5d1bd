#include "platform/qt/qt_host.h"

#include <QApplication>

#include "platform/qt/desktop_host.h"

namespace platform::qt {

int runDesktop(int argc, char** argv, ProgramMain program) {
    QApplication app(argc, argv);
    // The program ends when its main window is destroyed, not when Qt
    // thinks the last window closed.
    QApplication::setQuitOnLastWindowClosed(false);
    DesktopHost host;
    installHost(&host);
    int result = program(argc, argv);
    installHost(nullptr);
    return result;
}

}  // namespace platform::qt
