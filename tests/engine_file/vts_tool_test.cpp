#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>

#include "../shell_command.h"
#include "engine/file/sheet_file.h"
#include "engine/model/sheet.h"
#include "temp_dir.h"

namespace engine {
namespace {

using ToolRun = CommandRun;  // standard output and error together

// `shellFirst` runs in the same shell before the tool (a ulimit, say).
ToolRun vts(const std::string& args, const std::string& shellFirst = "") {
#ifdef VELM_VTS_PATH
    std::string tool = VELM_VTS_PATH;
#else
    const char* bin = std::getenv("VELM_BIN_DIR");
    std::string tool = std::string(bin ? bin : ".") + "/vts";
#endif
    // A tool that hangs fails the test instead of holding it up.
    return runShellCommand(shellFirst + " timeout 60 '" + tool + "' " + args + " 2>&1");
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
    ASSERT_EQ(mkfifo(dir.file("pipe.vts").c_str(), 0600), 0);
    struct Case {
        std::string args;
        int exitCode;
        std::string message;
    };
    const Case cases[] = {
        {"cat " + q("missing.vts"), 1, "The file could not be read (code 11): No such file"},
        {"cat " + q("junk.vts"), 1, "(code 12): not a sheet file"},
        {"cat " + q("pipe.vts"), 1, "(code 11): it is a named pipe, not a regular file"},
        {"cat " + q(""), 1, "(code 11): it is a directory, not a file"},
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

TEST_F(VtsTool, SavePastTheFileSizeLimitFailsAsDiskFull) {
    std::string csv;
    for (int row = 0; row < 2000; ++row) csv += "1234.5,some text," + std::to_string(row) + "\n";
    writeBytes(dir.file("big.csv"), csv);
    writeBytes(dir.file("out.vts"), "old");
    ToolRun run = vts("convert " + q("big.csv") + " " + q("out.vts"), "ulimit -f 8;");
    EXPECT_EQ(run.exitCode, 1) << run.out;
    EXPECT_NE(run.out.find("(code 16)"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("File too large"), std::string::npos) << run.out;
    EXPECT_EQ(readBytes(dir.file("out.vts")), "old");
    for (const std::string& name : dir.names())
        EXPECT_EQ(name.find(".tmp"), std::string::npos) << name << " left behind";
}

}  // namespace
}  // namespace engine
