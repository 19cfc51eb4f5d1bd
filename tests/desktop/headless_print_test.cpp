// Printing to PDF in a run with no window system and no Qt application (as
// under the script host): the styled sheet's first page as a picture.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "desktop_app.h"
#include "engine/api/sheet_registry.h"
#include "engine/printing/print_calls.h"
#include "platform/core/print_surface.h"
#include "platform/qt/qt_printing.h"
#include "styled_sheet.h"

namespace fs = std::filesystem;

namespace {

// Standard output of a command line made of fixed words and quoted paths of our own.
std::string output(const std::string& command) {
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return out;
    std::array<char, 4096> buffer;
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe.get()))
        out.append(buffer.data(), n);
    return out;
}

std::string shellQuoted(const fs::path& p) {
    return "'" + p.string() + "'";
}

TEST(HeadlessPrinting, PdfPagesWithNoWindowSystem) {
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    if (output("command -v pdftotext").empty()) GTEST_SKIP() << "poppler-utils are not installed";
    // A platform that cannot start here: the printing must not need it.
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    const fs::path dir =
        fs::temp_directory_path() / ("velm-headless-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    setenv(platform::kPrintFolderVariable, dir.c_str(), 1);
    {
        platform::qt::QtPrinting printing;
        platform::PrintBackend* backend = platform::currentPrintBackend();
        ASSERT_NE(backend, nullptr);
        EXPECT_TRUE(backend->printers().empty()) << "PDF files only";
        EXPECT_EQ(QCoreApplication::instance(), nullptr) << "nothing is made before a job";

        engine::SSHandle sheet = engine::createSheet();
        desktop_test::fillStyledSheet(sheet);
        engine::SSSETTITLE(sheet, "03_1996.vts");
        EXPECT_EQ(engine::SSFILEPRINT(sheet, 0), 0);
        engine::releaseSheet(sheet);
        ASSERT_NE(QGuiApplication::instance(), nullptr);
        EXPECT_EQ(QGuiApplication::platformName(), "offscreen");
    }
    EXPECT_EQ(platform::currentPrintBackend(), nullptr);
    EXPECT_EQ(QCoreApplication::instance(), nullptr)
        << "the application made for printing ends with it";
    unsetenv(platform::kPrintFolderVariable);

    const fs::path pdf = dir / "03_1996.pdf";
    ASSERT_TRUE(fs::exists(pdf));
    const std::string text = output("pdftotext -layout -f 1 -l 1 " + shellQuoted(pdf) + " -");
    for (const char* shown : {"Ann's Bakery - Schedule C", "Wedding cake order", "($38.50)",
                              "$1,718.50", "$2,960.75", "TOTAL", "Page 1"})
        EXPECT_NE(text.find(shown), std::string::npos) << shown << " in\n" << text;

    // Page 1 as a picture beside the desktop screenshots, for a look.
    const std::string png = desktop_test::screenshotPath("desktop_sheet_print").toStdString();
    output("pdftoppm -png -r 80 -f 1 -singlefile " + shellQuoted(pdf) + " " + shellQuoted(png));
    EXPECT_TRUE(fs::exists(png + ".png"));
    fs::remove_all(dir);
}

}  // namespace
