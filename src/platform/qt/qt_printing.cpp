/*
 * Installs a print backend that forwards to QtPrintBackend and makes sure a Qt application exists
 * before the first surface is created. Whether that application was made here also decides if
 * system printers are listed.
 */
#include "platform/qt/qt_printing.h"

#include <QGuiApplication>

#include "platform/qt/print_backend.h"

namespace platform::qt {

class QtPrinting::Backend : public PrintBackend {
  public:
    std::unique_ptr<PrintSurface> createSurface() override {
        ensureApplication();
        return pages_.createSurface();
    }
    std::vector<PrinterInfo> printers() override {
        // A run without a Qt application of its own prints to PDF files only.
        if (made_ || !QGuiApplication::instance()) return {};
        return pages_.printers();
    }

  private:
    void ensureApplication() {
        if (QCoreApplication::instance()) return;
        // Qt keeps references to argc and argv for the application's whole life, so they are
        // static rather than locals.
        static int argc = 3;
        static char name[] = "velm";
        static char option[] = "-platform";
        static char offscreen[] = "offscreen";
        static char* argv[] = {name, option, offscreen, nullptr};
        made_ = std::make_unique<QGuiApplication>(argc, argv);
    }

    QtPrintBackend pages_;
    std::unique_ptr<QGuiApplication> made_;
};

QtPrinting::QtPrinting() : backend_(std::make_unique<Backend>()) {
    installPrintBackend(backend_.get());
}

QtPrinting::~QtPrinting() {
    // A backend installed by someone else in the meantime is left in place.
    if (currentPrintBackend() == backend_.get()) installPrintBackend(nullptr);
}

}  // namespace platform::qt
