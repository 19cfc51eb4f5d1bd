// Printing a ledger-like sheet to a real PDF through the desktop's backend,
// read back with poppler's tools.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "desktop_app.h"
#include "engine/api/engine_calls.h"
#include "engine/api/sheet_registry.h"
#include "engine/model/sheet.h"
#include "engine/printing/print_calls.h"
#include "engine/printing/print_job.h"
#include "platform/qt/print_backend.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

// Standard output of a command line made of fixed words and our own temp path.
std::string output(const std::string& command) {
    // Callers get standard output alone. A missing tool or a pipe that did not open gives an empty
    // string, which is what SetUp looks for.
    std::string out;
    // The pipe is closed on each way out. pclose also waits for the command to end, so files the
    // command writes are finished when this returns.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return out;
    std::array<char, 4096> buffer;
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe.get()))
        out.append(buffer.data(), n);
    return out;
}

std::string quoted(const fs::path& p) {
    // Single quotes keep the shell from splitting a path at blanks; the path itself must not
    // contain one.
    return "'" + p.string() + "'";
}

// Gives each test a sheet of its own, the Qt backend and a folder that is removed afterwards. The
// tests fill the sheet, print it to a PDF in dir and read the result back through pages() and
// pageText().
struct PdfPrinting : ::testing::Test {
    platform::qt::QtPrintBackend backend;
    SSHandle hss = 0;
    fs::path dir;

    // The check for the tools may come last, because gtest runs TearDown for a skipped test too,
    // and the sheet and folder are cleared away.
    void SetUp() override {
        desktop_test::app();
        platform::installPrintBackend(&backend);
        hss = createSheet();
        // The process id keeps test runs going on at the same time out of each other's folder.
        dir = fs::temp_directory_path() / ("velm-pdf-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        if (output("command -v pdftotext").empty())
            GTEST_SKIP() << "poppler-utils are not installed";
    }
    void TearDown() override {
        // The installed pointer leads to a member of this fixture, so it has to be taken back
        // before the fixture is destroyed.
        platform::installPrintBackend(nullptr);
        releaseSheet(hss);
        fs::remove_all(dir);
    }
    void put(int row, int col, const std::string& text) {
        ASSERT_EQ(SSSETENTRYRC(hss, int16_t(row), int16_t(col), text.c_str()), Ok);
    }
    void select(int r1, int c1, int r2, int c2) {
        SSSETSELECTION(hss, int16_t(r1), int16_t(c1), int16_t(r2), int16_t(c2));
    }

    // A month ledger: title rows, headings, entries and a TOTAL row.
    void ledger(int entries) {
        // Entries start at row 4 and the total stands right below them: ledger(40) fills rows 4 to
        // 43 and puts TOTAL in row 44.
        put(1, 2, "Ann's Bakery");
        put(2, 2, "March 1996");
        // Format calls work on the current selection, so each block is selected just before it is
        // formatted.
        select(1, 2, 1, 2);
        SSSETFONT(hss, "Arial", 14, 1, 0, 0, 0, rgb(0, 0, 128), 0, 0);
        const char* heads[] = {"Date", "Description", "Code", "Debit", "Adj. Debit", "Credit"};
        for (int c = 1; c <= 6; ++c) put(3, c, heads[c - 1]);
        select(3, 1, 3, 6);
        SSSETFONT(hss, "Arial", 10, 1, 0, 0, 0, 0, 0, 0);
        SSSETSELBACKCOLOR(hss, rgb(192, 192, 192));
        SSSETBORDER(hss, 1, 0, 1, 0, 0, 0);
        SSSETCOLWIDTH(hss, 2, 2, 24 * 256, 0);
        const char* codes[] = {"e=tele", "a=5yr", "e=util", "e=office"};
        for (int i = 0; i < entries; ++i) {
            int r = 4 + i;
            // The remainder keeps the day between 1 and 28, a valid date however many entries
            // there are.
            put(r, 1, "3/" + std::to_string(i % 28 + 1) + "/1996");
            put(r, 2, "Entry number " + std::to_string(i + 1));
            put(r, 3, codes[i % 4]);
            // For i = 6 this is row 10: entry 7, dated 3/7/1996, with a debit of 16.25.
            put(r, 4, std::to_string(10 + i) + ".25");
        }
        int total = 4 + entries;
        put(total, 2, "TOTAL");
        // Sums from the first entry down to the row above the total. With 30 entries that is 30 *
        // 10.25 + 435 = 742.50.
        put(total, 4, "=SUM(D4:D" + std::to_string(total - 1) + ")");
        select(4, 4, total, 6);
        SSFORMATCURRENCY2(hss);
        select(total, 1, total, 6);
        SSSETFONT(hss, "Arial", 10, 1, 0, 0, 0, 0, 0, 0);
        SSSETBORDER(hss, 6, 0, 0, 0, 0, 0);
        select(1, 1, 1, 1);
    }
    int pages(const fs::path& pdf) {
        std::string info = output("pdfinfo " + quoted(pdf));
        size_t at = info.find("Pages:");
        // Gives -1 when pdfinfo printed no page count; 6 is the length of "Pages:", and stoi skips
        // the blanks after it.
        return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
    }
    std::string pageText(const fs::path& pdf, int page) {
        std::string p = std::to_string(page);
        // The same number as first and last page picks out one page, and the closing dash sends
        // the text to standard output.
        return output("pdftotext -layout -f " + p + " -l " + p + " " + quoted(pdf) + " -");
    }
};

}  // namespace

TEST_F(PdfPrinting, PrintAreaAndPageBreakGiveThePagesAndTheirTexts) {
    ledger(40);
    ASSERT_EQ(SSSETPRINTAREA(hss, "a1:f3, b10:d44"), Ok);
    ASSERT_EQ(SSADDROWPAGEBREAK(hss, 30), Ok);
    printing::PrintRequest request;
    request.pdfPath = (dir / "march.pdf").string();
    ASSERT_EQ(printing::printSheet(*sheetOf(hss), request), Ok);

    ASSERT_EQ(pages(dir / "march.pdf"), 3) << "A1:F3, then B10:D44 split at row 30";
    std::string first = pageText(dir / "march.pdf", 1);
    EXPECT_NE(first.find("Ann's Bakery"), std::string::npos) << first;
    EXPECT_NE(first.find("Adj. Debit"), std::string::npos);
    // The first area ends with the headings in row 3, above the entries.
    EXPECT_EQ(first.find("Entry number"), std::string::npos);
    EXPECT_NE(first.find("Page 1"), std::string::npos);
    std::string second = pageText(dir / "march.pdf", 2);
    // Page 2 is B10:D29 with entries 7 to 26; entry 27 stands in row 30.
    EXPECT_NE(second.find("Entry number 7"), std::string::npos) << second;
    EXPECT_NE(second.find("$16.25"), std::string::npos) << "row 10's debit, formatted";
    EXPECT_EQ(second.find("Entry number 27"), std::string::npos) << "row 30 starts the next page";
    EXPECT_EQ(second.find("3/7/1996"), std::string::npos) << "column A is outside the area";
    std::string third = pageText(dir / "march.pdf", 3);
    EXPECT_NE(third.find("Entry number 27"), std::string::npos) << third;
    EXPECT_NE(third.find("TOTAL"), std::string::npos);
    EXPECT_NE(third.find("Page 3"), std::string::npos);
}

TEST_F(PdfPrinting, AWholeLedgerPageAsAPicture) {
    ledger(30);
    sheetOf(hss)->pageSetup().header = "&F";
    SSSETTITLE(hss, "03_1996.vts");
    // The environment belongs to the whole process, so the variable is cleared again after the
    // print.
    setenv(platform::kPrintFolderVariable, dir.c_str(), 1);
    ASSERT_EQ(SSFILEPRINT(hss, 0), Ok);
    unsetenv(platform::kPrintFolderVariable);
    // The file is named after the title, with .pdf in place of .vts, while the header shows the
    // title whole.
    fs::path pdf = dir / "03_1996.pdf";
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_EQ(pages(pdf), 1);
    std::string text = pageText(pdf, 1);
    EXPECT_NE(text.find("03_1996.vts"), std::string::npos) << "the header's title";
    EXPECT_NE(text.find("$742.50"), std::string::npos) << "the TOTAL row's sum: " << text;

    // Kept beside the desktop tests' screenshots for a look at the page.
    fs::path shots = fs::path(VELM_BIN_DIR).parent_path() / "tests" / "screenshots";
    // This folder lies outside dir, so TearDown leaves the pictures in place.
    fs::create_directories(shots);
    // At 72 dots per inch one pixel is one point. pdftoppm adds .png to the name itself, and
    // -singlefile keeps a page number out of it.
    output("pdftoppm -png -r 72 -singlefile " + quoted(pdf) + " " +
           quoted(shots / "engine_printed_ledger"));
    EXPECT_TRUE(fs::exists(shots / "engine_printed_ledger.png"));

    // With gridlines and headings, landscape.
    sheetOf(hss)->pageSetup().printGridlines = true;
    sheetOf(hss)->pageSetup().printHeadings = true;
    sheetOf(hss)->pageSetup().orientation = Orientation::Landscape;
    printing::PrintRequest request;
    request.pdfPath = (dir / "grid.pdf").string();
    ASSERT_EQ(printing::printSheet(*sheetOf(hss), request), Ok);
    std::string grid = pageText(dir / "grid.pdf", 1);
    EXPECT_NE(grid.find("Description"), std::string::npos);
    output("pdftoppm -png -r 72 -singlefile " + quoted(dir / "grid.pdf") + " " +
           quoted(shots / "engine_printed_ledger_grid"));
}
