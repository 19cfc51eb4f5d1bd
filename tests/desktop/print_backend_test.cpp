// Printing to PDF on the desktop: pages, texts and sizes as drawn.
#include "platform/qt/print_backend.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "desktop_app.h"

using namespace platform;

namespace {

// Returns an empty string when the program cannot be started or does not finish within QProcess's
// default wait. The caller takes empty output from pdfinfo as a sign that the tool is missing.
QString run(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished()) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Draws a job of two pages, closes it, and reads the file back with outside tools. Positions and
// sizes are in points, 72 to the inch, so the texts start one inch from the left edge.
TEST(DesktopPrinting, PdfHasThePagesAndTextsDrawn) {
    desktop_test::app();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    qt::QtPrintBackend backend;
    auto surface = backend.createSurface();
    PrintJob job;
    job.title = "March 1996";
    job.pdfPath = dir.filePath("march.pdf").toStdString();
    ASSERT_TRUE(surface->begin(job)) << surface->errorText();
    PrintFont bold;
    bold.bold = true;
    bold.pointSize = 14;
    surface->drawText({72, 72, 400, 20}, "Schedule C - Ledger", bold, {});
    surface->fillRect({72, 100, 200, 14}, 0x00C0C0C0);
    surface->drawLine(72, 120, 540, 120, {1.0, 0, PrintLineStyle::Double});
    surface->drawText({72, 130, 100, 14}, "1,234.56", {},
                      {PrintHAlign::Right, PrintVAlign::Bottom});
    ASSERT_TRUE(surface->newPage());
    surface->drawText({72, 72, 400, 20}, "TOTAL caf\xc3\xa9", {}, {});
    // The file is read only after end(), which finishes it.
    ASSERT_TRUE(surface->end()) << surface->errorText();

    const QString path = dir.filePath("march.pdf");
    // Kept beside the screenshots for a look at the page.
    QFile::remove(desktop_test::screenshotPath("desktop_print.pdf"));
    // QFile::copy does not overwrite an existing file, hence the removal before it. A failed copy
    // does not fail the test.
    QFile::copy(path, desktop_test::screenshotPath("desktop_print.pdf"));
    const QString info = run("pdfinfo", {path});
    // By now the drawing calls have passed their own checks; only reading the file back is
    // skipped.
    if (info.isEmpty()) GTEST_SKIP() << "pdfinfo is not installed";
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+2"))) << info.toStdString();
    // US Letter, 8.5 by 11 inches at 72 points each. The job names no paper, so this is the
    // default.
    EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+612 x 792 pts")))
        << info.toStdString();
    EXPECT_TRUE(info.contains("March 1996")) << info.toStdString();
    const QString text = run("pdftotext", {"-layout", path, "-"});
    EXPECT_TRUE(text.contains("Schedule C - Ledger")) << text.toStdString();
    EXPECT_TRUE(text.contains("1,234.56"));
    EXPECT_TRUE(text.contains(QString::fromUtf8("TOTAL caf\xc3\xa9")));
}

TEST(DesktopPrinting, AJobThatCannotStartFailsWithAReason) {
    desktop_test::app();
    qt::QtPrintBackend backend;
    PrintJob toFile;
    toFile.pdfPath = "/nonexistent-folder/velm/out.pdf";
    PrintJob toPrinter;
    toPrinter.output = PrintOutput::Printer;
    toPrinter.printerName = "no-such-printer";
    for (const auto& [job, named] :
         {std::pair{toFile, std::string("/nonexistent-folder/velm/out.pdf")},
          std::pair{toPrinter, std::string("no-such-printer")}}) {
        auto surface = backend.createSurface();
        bool ok = surface->begin(job);
        // The failure may surface in begin() or only in end(), so either counts, but the error
        // text must name the path or printer at fault.
        if (ok) ok = surface->end();
        EXPECT_FALSE(ok) << named;
        EXPECT_NE(surface->errorText().find(named), std::string::npos) << surface->errorText();
    }
}

TEST(DesktopPrinting, TextIsMeasuredInPoints) {
    desktop_test::app();
    qt::QtPrintBackend backend;
    auto surface = backend.createSurface();
    PrintFont font;  // Arial 10
    double w = surface->textWidth("W", font);
    EXPECT_GT(w, 8.0);  // about 9.4 points in a metric-compatible face
    EXPECT_LT(w, 11.0);
    // Holds only in a proportional face, so a fixed-width substitute font would fail here.
    EXPECT_GT(surface->textWidth("WWW", font), surface->textWidth("iii", font));
    PrintFont bigger = font;
    bigger.pointSize = 20;
    // Twice the size must give twice the width to within a point, which rules out widths rounded
    // coarsely at the small size.
    EXPECT_NEAR(surface->textWidth("Ledger", bigger), 2 * surface->textWidth("Ledger", font), 1.0);
    PrintTextMetrics m = surface->textMetrics(font);
    EXPECT_GT(m.ascent, m.descent);
    // The descent is a positive distance below the baseline, not a negative coordinate.
    EXPECT_GT(m.descent, 0);
    // Accepts 10 to 13 points for the 10 point font.
    EXPECT_NEAR(m.height(), 11.5, 1.5);
}

}  // namespace
