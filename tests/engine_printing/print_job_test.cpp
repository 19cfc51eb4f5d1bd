#include "engine/printing/print_job.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/printing/print_calls.h"
#include "print_fixture.h"

namespace fs = std::filesystem;
using namespace platform;

namespace {

struct PrintFolder : PrintFixture {
    fs::path folder;
    void SetUp() override {
        PrintFixture::SetUp();
        folder = fs::temp_directory_path() / ("velm-print-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        setenv(kPrintFolderVariable, (folder / "out").c_str(), 1);
    }
    void TearDown() override {
        unsetenv(kPrintFolderVariable);
        fs::remove_all(folder);
        PrintFixture::TearDown();
    }
};

}  // namespace

TEST_F(PrintFolder, JobsBecomeNewPdfFilesInTheFolderNamedAfterTheTitle) {
    put(1, 1, "x");
    engine::SSSETTITLE(hss, "/home/ann/books/03_1996.vts");
    ASSERT_EQ(engine::SSFILEPRINT(hss, 0), engine::Ok);
    EXPECT_TRUE(fs::is_directory(folder / "out")) << "the folder is made when missing";
    const PrintJob* job = printed().job();
    EXPECT_EQ(job->output, PrintOutput::PdfFile);
    EXPECT_EQ(job->pdfPath, (folder / "out" / "03_1996.pdf").string());
    EXPECT_EQ(job->title, "/home/ann/books/03_1996.vts");

    std::ofstream(job->pdfPath) << "%PDF";  // as a backend would leave it
    ASSERT_EQ(engine::SSFILEPRINT(hss, 0), engine::Ok);
    EXPECT_EQ(printed().job()->pdfPath, (folder / "out" / "03_1996-2.pdf").string())
        << "earlier prints are kept";
}

TEST_F(PrintFolder, FileNamesStayInsideTheFolder) {
    std::string out = (folder / "out").string();
    struct Case {
        const char* title;
        const char* name;
    };
    for (Case c : {Case{"", "untitled.pdf"}, Case{"..", "untitled.pdf"},
                   Case{"a\\..\\..\\b.vts", "b.pdf"}, Case{"../../etc/passwd", "passwd.pdf"},
                   Case{"x;rm -rf *|y", "x_rm -rf __y.pdf"}, Case{".hidden", "hidden.pdf"}}) {
        EXPECT_EQ(engine::printing::pdfPathIn(out, c.title), (fs::path(out) / c.name).string())
            << c.title;
    }
}

TEST_F(PrintFolder, AFolderThatCannotBeMadeMeansNoPrinter) {
    put(1, 1, "x");
    fs::create_directories(folder);
    std::ofstream(folder / "file") << "not a folder";
    setenv(kPrintFolderVariable, (folder / "file" / "sub").c_str(), 1);
    EXPECT_EQ(engine::SSFILEPRINT(hss, 0), engine::NoPrinter);
    EXPECT_TRUE(printing.recordings.empty());
}
