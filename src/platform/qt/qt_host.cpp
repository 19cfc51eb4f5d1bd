#include "platform/qt/qt_host.h"

#include <QApplication>

namespace platform::qt {

int runDesktop(int argc, char** argv, ProgramMain program) {
    QApplication app(argc, argv);
    return program(argc, argv);
}

}  // namespace platform::qt
