// velm --help and --version answer without starting a window.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

std::string run(const std::string& arguments, int& status) {
    std::string command = std::string(VELM_BIN_DIR) + "/velm " + arguments + " 2>&1";
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
        status = pclose(pipe);
    } else {
        status = -1;
    }
    return out;
}

TEST(CommandLine, HelpAndVersion) {
    int status = 0;
    std::string help = run("--help", status);
    EXPECT_EQ(status, 0);
    EXPECT_NE(help.find("Usage: velm [FILE]"), std::string::npos) << help;
    std::string version = run("--version", status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(version.rfind("VELM ", 0), 0u) << version;
    EXPECT_NE(version.find("Copyright"), std::string::npos) << version;
}

}  // namespace
