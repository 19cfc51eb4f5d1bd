#include "engine/printing/print_job.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

#include "engine/model/sheet.h"
#include "engine/print/sheet_pages.h"
#include "engine/printing/page_renderer.h"
#include "platform/core/print_surface.h"
#include "platform/services/today.h"

namespace engine::printing {

namespace fs = std::filesystem;
using namespace platform;

namespace {

std::string todayText() {
    Date d = today();
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%d/%d/%d", d.month, d.day, d.year);
    return buffer;
}

std::string safeStem(const std::string& title) {
    std::string name = title;
    size_t slash = name.find_last_of("/\\");
    if (slash != std::string::npos) name.erase(0, slash + 1);
    size_t dot = name.find_last_of('.');
    if (dot != std::string::npos && dot > 0) name.erase(dot);
    for (char& c : name) {
        unsigned char u = static_cast<unsigned char>(c);
        bool plain = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
                     c == ' ' || c == '-' || c == '_' || c == '.';
        if (!plain) c = '_';
    }
    size_t start = name.find_first_not_of(". ");
    name = start == std::string::npos ? std::string() : name.substr(start);
    return name.empty() ? "untitled" : name;
}

}  // namespace

std::string& chosenPrinter() {
    static std::string printer;
    return printer;
}

std::string printFolder() {
    const char* folder = std::getenv(kPrintFolderVariable);
    return folder ? folder : "";
}

std::string pdfPathIn(const std::string& folder, const std::string& title) {
    std::string stem = safeStem(title);
    fs::path base(folder);
    for (int n = 1;; ++n) {
        fs::path candidate =
            base / (n == 1 ? stem + ".pdf" : stem + "-" + std::to_string(n) + ".pdf");
        std::error_code error;
        if (!fs::exists(candidate, error)) return candidate.string();
    }
}

ResultCode printSheet(const Sheet& sheet, const PrintRequest& request) {
    PrintBackend* backend = currentPrintBackend();
    if (!backend) return NoPrinter;
    if (request.copies < 1) return BadArgument;

    print::SheetPages pages = print::sheetPages(sheet);
    int count = int(pages.pages.size());
    int first = std::max(1, request.fromPage);
    int last = request.toPage > 0 ? std::min(request.toPage, count) : count;
    if (count == 0 || first > last) return Ok;

    PrintJob job = jobFrame(sheet);
    job.title = sheet.settings().title.empty() ? "untitled" : sheet.settings().title;
    job.copies = request.copies;
    if (!request.pdfPath.empty()) {
        job.output = PrintOutput::PdfFile;
        job.pdfPath = request.pdfPath;
    } else if (std::string folder = printFolder(); !folder.empty()) {
        std::error_code error;
        fs::create_directories(folder, error);
        if (!fs::is_directory(folder, error)) return NoPrinter;
        job.output = PrintOutput::PdfFile;
        job.pdfPath = pdfPathIn(folder, sheet.settings().title);
    } else {
        job.output = PrintOutput::Printer;
        job.printerName = chosenPrinter();
    }

    std::unique_ptr<PrintSurface> surface = backend->createSurface();
    if (!surface) return PrintFailed;
    // No printer set up on the system: said as such (with the way to a PDF
    // file), not as pages that failed.
    if (!surface->begin(job)) return surface->noPrinterSetUp() ? NoPrinter : PrintFailed;
    PageTexts texts{job.title, todayText()};
    bool firstPage = true;
    for (int copy = 0; copy < request.copies; ++copy)
        for (int p = first; p <= last; ++p) {
            if (!firstPage && !surface->newPage()) {
                surface->end();
                return PrintFailed;
            }
            firstPage = false;
            drawPage(*surface, sheet, pages, pages.pages[size_t(p - 1)], texts);
        }
    return surface->end() ? Ok : PrintFailed;
}

}  // namespace engine::printing
