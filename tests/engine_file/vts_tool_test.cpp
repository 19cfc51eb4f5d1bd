#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>

#include "engine/file/sheet_file.h"
#include "engine/model/sheet.h"
#include "temp_dir.h"

namespace engine {
namespace {

struct ToolRun {
    int exitCode = -1;
    std::string out;  // standard output and error together
};

ToolRun vts(const std::string& args) {
#ifdef VELM_VTS_PATH
    std::string tool = VELM_VTS_PATH;
#else
    const char* bin = std::getenv("VELM_BIN_DIR");
    std::string tool = std::string(bin ? bin : ".") + "/vts";
#endif
    std::string command = "'" + tool + "' " + args + " 2>&1";
    ToolRun run;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) run.out.append(buf, n);
        int status = pclose(p);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return run;
}

class VtsTool : public ::testing::Test {
  protected:
    void SetUp() override {
        Sheet s;
        s.setEntry(1, 1, "Item\tone");
        s.setEntry(1, 2, "$1,234.50");
        s.setEntry(2, 2, "=B1*2");
        s.setEntry(3, 1, "'=not a formula");
        ASSERT_EQ(writeSheetFile(dir.file("s.vts"), s, FileTypeNative), Ok);
    }
    std::string q(const std::string& name) { return "'" + dir.file(name) + "'"; }
    TempDir dir;
};

TEST_F(VtsTool, CatListsCellsWithEntryAndDisplay) {
    ToolRun all = vts("cat " + q("s.vts"));
    EXPECT_EQ(all.exitCode, 0) << all.out;
    EXPECT_EQ(all.out,
              "A1\tItem\\tone\tItem\\tone\n"
              "B1\t$1,234.50\t$1,234.50 \n"
              "B2\t=B1*2\t2469\n"
              "A3\t'=not a formula\t=not a formula\n");
    ToolRun part = vts("cat " + q("s.vts") + " b1:b2");
    EXPECT_EQ(part.exitCode, 0);
    EXPECT_EQ(part.out, "B1\t$1,234.50\t$1,234.50 \nB2\t=B1*2\t2469\n");
}

TEST_F(VtsTool, ConvertsByExtension) {
    ToolRun toCsv = vts("convert " + q("s.vts") + " " + q("s.csv"));
    EXPECT_EQ(toCsv.exitCode, 0) << toCsv.out;
    EXPECT_EQ(readBytes(dir.file("s.csv")),
              "Item\tone,\"$1,234.50\"\r\n,2469\r\n'=not a formula,\r\n");
    ToolRun back = vts("convert " + q("s.csv") + " " + q("back.vts"));
    EXPECT_EQ(back.exitCode, 0) << back.out;
    EXPECT_EQ(vts("cat " + q("back.vts") + " A3").out, "A3\t'=not a formula\t=not a formula\n");
    ToolRun toXlsx = vts("convert " + q("s.vts") + " " + q("s.xlsx"));
    EXPECT_EQ(toXlsx.exitCode, 0) << toXlsx.out;
    EXPECT_EQ(readBytes(dir.file("s.xlsx")).substr(0, 2), "PK");
    // Workbooks are read too, the same cells as the sheet they came from.
    EXPECT_EQ(vts("cat " + q("s.xlsx")).out, vts("cat " + q("s.vts")).out);
    ToolRun fromXlsx = vts("convert " + q("s.xlsx") + " " + q("again.vts"));
    EXPECT_EQ(fromXlsx.exitCode, 0) << fromXlsx.out;
    EXPECT_EQ(vts("cat " + q("again.vts")).out, vts("cat " + q("s.vts")).out);
}

TEST_F(VtsTool, FailuresSayWhatAndExitNonZero) {
    writeBytes(dir.file("junk.vts"), "hello\n");
    struct Case {
        std::string args;
        int exitCode;
        std::string message;
    };
    const Case cases[] = {
        {"cat " + q("missing.vts"), 1, "The file could not be read (code 11): No such file"},
        {"cat " + q("junk.vts"), 1, "(code 12): not a sheet file"},
        {"cat " + q("s.vts") + " A0", 2, "'A0' is not a cell or range"},
        {"convert " + q("s.vts") + " " + q("s.txt"), 1, "(code 17)"},
        {"convert " + q("s.vts") + " " + q("s.xls"), 1, "written in the .xlsx format"},
        {"convert " + q("s.vts") + " " + q("no/dir/s.csv"), 1, "cannot write"},
        {"", 2, "usage: vts cat FILE [RANGE]"},
        {"cat", 2, "usage:"},
        {"frobnicate x", 2, "usage:"},
    };
    for (const Case& c : cases) {
        ToolRun run = vts(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args;
        EXPECT_NE(run.out.find(c.message), std::string::npos) << c.args << ": " << run.out;
    }
    EXPECT_EQ(vts("help").exitCode, 0);
}

}  // namespace
}  // namespace engine
