#include "pdf_printing.h"

#include <QGuiApplication>

#include "platform/qt/print_backend.h"

namespace sheet_host {

namespace {

// The desktop's PDF writer without the system's printers, so that a
// scripted run never reaches paper and reads the same everywhere.
class PdfOnlyBackend : public platform::PrintBackend {
public:
    std::unique_ptr<platform::PrintSurface> createSurface() override { return writer_.createSurface(); }

private:
    platform::qt::QtPrintBackend writer_;
};

}  // namespace

void installPdfPrinting() {
    // The PDF writer lays out text with the fonts of a GUI application.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "scenario_sheet_host";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    static PdfOnlyBackend backend;
    platform::installPrintBackend(&backend);
}

}  // namespace sheet_host
