// The program meets files it cannot use: a named pipe for a sheet or for its
// settings, a settings file far too large, a save past the file-size limit.
// It neither waits for ever nor ends, and tells the user.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "../shell_command.h"

namespace {

namespace fs = std::filesystem;

class UnusableFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "velm_unusable_XXXXXX").string();
        dir = mkdtemp(pattern.data());
        ini = dir + "/VELM.ini";
    }
    void TearDown() override { fs::remove_all(dir); }

    void write(const std::string& name, const std::string& bytes) {
        std::ofstream(dir + "/" + name, std::ios::binary) << bytes;
    }

    // Runs the script with the settings file `ini`; the transcript comes
    // through a pipe, so a file-size limit does not touch it.
    CommandRun velm(const std::string& script, const std::string& arguments = "",
                    const std::string& shellFirst = "") {
        write("s.script", script);
        std::string command = "cd '" + dir + "' && " + shellFirst + " env VELM_INI='" + ini +
                              "' HOME='" + dir + "' XDG_CONFIG_HOME='" + dir +
                              "' VELM_TODAY=1997-03-15 QT_QPA_PLATFORM=offscreen timeout 60 '" +
                              VELM_BIN_DIR + "/velm' --script s.script " + arguments +
                              " </dev/null 2>&1";
        return runShellCommand(command);
    }

    static size_t count(const std::string& text, const std::string& part) {
        size_t n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++n;
        return n;
    }

    std::string dir;
    std::string ini;
};

TEST_F(UnusableFiles, NamedPipeAsTheStartUpSheetIsRefused) {
    ASSERT_EQ(mkfifo((dir + "/pipe.vts").c_str(), 0600), 0);
    CommandRun run =
        velm("answer OK caption \"SS Error\"\nexpect caption \"VELM - untitled\"\n", "pipe.vts");
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find("message box: \"SS Error\""), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("#11"), std::string::npos) << run.out;
}

TEST_F(UnusableFiles, SettingsFileTheProgramCannotUseIsToldOnce) {
    struct Case {
        const char* name;
        const char* reason;
    };
    const Case cases[] = {{"named pipe", "is not read: it is a named pipe, not a regular file"},
                          {"2 MB file", "is not read: it is larger than 1 MB"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(ini);
        if (c.name[0] == 'n')
            ASSERT_EQ(mkfifo(ini.c_str(), 0600), 0);
        else
            write("VELM.ini", "[Setup]\nAppDir=/opt\n" + std::string(2 << 20, ';'));
        // A second notice would find no answer, a missing one leave it over.
        CommandRun run = velm(
            "answer OK caption \"VELM Error\"\n"
            "menu 255\n");  // reads the settings again
        EXPECT_EQ(run.exitCode, 0) << run.out;
        EXPECT_EQ(count(run.out,
                        "message box: \"VELM Error\" icon Warning buttons Ok "
                        "\"The settings file " +
                            ini + " " + c.reason),
                  1u)
            << run.out;
    }
}

TEST_F(UnusableFiles, SavePastTheFileSizeLimitKeepsTheWorkAndLeavesNothing) {
    write("VELM.ini", "[Setup]\nAppDir=/opt\n");
    CommandRun run = velm(
        "focus 106\n"
        "type \"hello\"\n"
        "key Enter\n"
        "file \"out.vts\"\n"
        "answer OK caption \"SS Error\"\n"
        "menu \"File|Save As\"\n"
        "expect cells A1 \"cell A1 \\\"hello\\\"\"\n"
        "expect enabled \"File|Save\"\n",
        "", "ulimit -f 1;");
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find("The disk is full; the old file is kept"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("File too large #16"), std::string::npos) << run.out;
    for (const auto& entry : fs::directory_iterator(dir))
        EXPECT_NE(entry.path().filename(), "out.vts");
    for (const auto& entry : fs::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos)
            << entry.path() << " left behind";
}

TEST_F(UnusableFiles, StartUpClearsScratchFoldersOfKilledWorkbookSaves) {
    const std::string tmp = dir + "/tmp";
    fs::create_directories(tmp + "/velm-xlsx-killed");
    fs::create_directories(tmp + "/velm-xlsx-running");
    write("tmp/velm-xlsx-killed/sheet.xlsx", "PK");
    const auto hoursAgo = fs::file_time_type::clock::now() - std::chrono::hours(2);
    fs::last_write_time(tmp + "/velm-xlsx-killed/sheet.xlsx", hoursAgo);
    fs::last_write_time(tmp + "/velm-xlsx-killed", hoursAgo);
    CommandRun run = velm("", "", "TMPDIR='" + tmp + "'");
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_FALSE(fs::exists(tmp + "/velm-xlsx-killed"));
    EXPECT_TRUE(fs::exists(tmp + "/velm-xlsx-running"));
}

}  // namespace
