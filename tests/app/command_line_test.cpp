// velm --help and --version answer without starting a window.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "../run_program.h"

namespace {

namespace fs = std::filesystem;

const std::string kProgram = std::string(VELM_BIN_DIR) + "/velm";

TEST(CommandLine, HelpAndVersion) {
    CommandRun help = runProgram({kProgram, "--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("Usage: velm [FILE]"), std::string::npos) << help.out;
    CommandRun version = runProgram({kProgram, "--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out.rfind("VELM ", 0), 0u) << version.out;
    EXPECT_NE(version.out.find("Copyright"), std::string::npos) << version.out;
}

// Started through a link in a folder whose name holds blanks and capitals,
// as a user's "/home/Ann Lee/My Programs" would.
TEST(CommandLine, StartsFromAFolderWithBlanks) {
    fs::path dir =
        fs::temp_directory_path() / ("Ann Lee " + std::to_string(getpid())) / "My Programs";
    fs::create_directories(dir);
    fs::create_symlink(kProgram, dir / "velm");
    CommandRun version = runProgram({(dir / "velm").string(), "--version"});
    fs::remove_all(dir.parent_path());
    EXPECT_EQ(version.exitCode, 0) << version.out;
    EXPECT_EQ(version.out.rfind("VELM ", 0), 0u) << version.out;
}

}  // namespace
