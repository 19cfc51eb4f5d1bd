// The program loads its desktop module (windows and printing with Qt) and its
// workbook module (the workbook reader and writer) only when it needs them,
// from its own folder, and names a module that is missing.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "../run_program.h"

namespace {

namespace fs = std::filesystem;

const std::string kProgram = std::string(VELM_BIN_DIR) + "/velm";

std::string mapsOf(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/maps");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A folder whose name holds blanks, as a user's might.
struct Scratch {
    fs::path dir = fs::temp_directory_path() / ("Velm Module " + std::to_string(getpid()));
    Scratch() { fs::create_directories(dir); }
    ~Scratch() { fs::remove_all(dir); }
};

// A scripted run starts without loading Qt or the workbook libraries.
TEST(ProgramModules, ProgramLinksNeitherQtNorTheWorkbookLibraries) {
    CommandRun run = runProgram({"ldd", kProgram}, RunOptions{"", {}, false});
    EXPECT_EQ(run.exitCode, 0);
    for (const char* library : {"libQt6", "liborcus", "libxlsxwriter", "libminizip"})
        EXPECT_EQ(run.out.find(library), std::string::npos) << library << " in\n" << run.out;
}

// `answers` are the answers queued after the file dialog's.
std::string saveWorkbook(const std::string& name, const std::string& answers = "") {
    return "focus 106\ntype \"Rent\"\nkey Enter\nfile " + name + "\n" + answers +
           "menu \"File|Save As\"\n";
}
std::string openWorkbook(const std::string& answers = "") {
    return "file book.xlsx\n" + answers + "menu \"File|Sheet|Open\"\n";
}
const char* const kAnswerError = "answer OK caption \"SS Error\"\n";

TEST(ProgramModules, WorkbookWrittenAndReadThroughTheModule) {
    Scratch scratch;
    std::ofstream(scratch.dir / "book.script")
        << saveWorkbook("book.xlsx") << "menu \"File|Sheet|New\"\n"
        << openWorkbook() << "expect cells A1:A1 \"cell A1 \\\"Rent\\\"\"\n";
    CommandRun run = runProgram({kProgram, "--script", "book.script"},
                                RunOptions{scratch.dir.string(), {"VELM_INI=velm.ini"}, true});
    EXPECT_EQ(run.exitCode, 0) << run.out;
    std::ifstream book(scratch.dir / "book.xlsx", std::ios::binary);
    char magic[2] = {};
    book.read(magic, 2);
    EXPECT_EQ(std::string(magic, 2), "PK");
}

TEST(ProgramModules, DesktopStartLoadsTheDesktopModule) {
    Scratch scratch;
    pid_t pid = fork();
    if (pid == 0) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("VELM_INI", (scratch.dir / "velm.ini").c_str(), 1);
        if (!freopen("/dev/null", "w", stderr)) _exit(126);
        execl(kProgram.c_str(), kProgram.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    ASSERT_GT(pid, 0);
    bool loaded = false;
    for (int i = 0; i < 200 && !loaded; ++i) {
        std::string maps = mapsOf(pid);
        loaded = maps.find("velm-desktop.so") != std::string::npos &&
                 maps.find("libQt6Widgets") != std::string::npos;
        if (!loaded) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    int status = 0;
    bool exitedEarly = waitpid(pid, &status, WNOHANG) == pid;
    if (!exitedEarly) {
        kill(pid, SIGTERM);
        waitpid(pid, &status, 0);
    }
    EXPECT_TRUE(loaded);
    EXPECT_FALSE(exitedEarly) << "status " << status;
}

TEST(ProgramModules, MissingModulesAreNamed) {
    Scratch scratch;
    fs::copy_file(kProgram, scratch.dir / "velm");
    std::ofstream(scratch.dir / "print.script") << "menu \"File|Sheet|New\"\n"
                                                   "click-cell A1\n"
                                                   "focus 106\n"
                                                   "type \"Rent\"\n"
                                                   "key Enter\n"
                                                   "menu \"File|Print\"\n"
                                                   "input \"0\" caption \"Additional Copies\"\n"
                                                   "answer OK\n"
                                                   "click OK\n";
    const RunOptions in{
        scratch.dir.string(),
        {"QT_QPA_PLATFORM=offscreen", "VELM_INI=velm.ini", "VELM_PRINT_DIR=printed"},
        true};
    const std::string copy = (scratch.dir / "velm").string();
    CommandRun desktop = runProgram({copy}, in);
    EXPECT_EQ(desktop.exitCode, 1);
    EXPECT_NE(desktop.out.find("velm: the desktop cannot start: "), std::string::npos)
        << desktop.out;
    EXPECT_NE(desktop.out.find("velm-desktop.so"), std::string::npos) << desktop.out;

    CommandRun print = runProgram({copy, "--script", "print.script"}, in);
    EXPECT_NE(print.out.find("velm: printing is not available: "), std::string::npos) << print.out;
    EXPECT_NE(print.out.find("The pages could not be printed #18"), std::string::npos) << print.out;
    EXPECT_FALSE(fs::exists(scratch.dir / "printed" / "untitled.pdf"));

    // A workbook made by the whole program, then read and written without
    // the module.
    std::ofstream(scratch.dir / "save.script") << saveWorkbook("book.xlsx");
    ASSERT_EQ(runProgram({kProgram, "--script", "save.script"},
                         RunOptions{scratch.dir.string(), {"VELM_INI=velm.ini"}, true})
                  .exitCode,
              0);
    std::ofstream(scratch.dir / "open.script") << openWorkbook(kAnswerError);
    CommandRun open = runProgram({copy, "--script", "open.script"}, in);
    EXPECT_NE(open.out.find("\"The file could not be read: book.xlsx: the workbook module "
                            "cannot be loaded: "),
              std::string::npos)
        << open.out;
    std::ofstream(scratch.dir / "save.script") << saveWorkbook("copy.xlsx", kAnswerError);
    CommandRun save = runProgram({copy, "--script", "save.script"}, in);
    EXPECT_NE(save.out.find("\"The file could not be written; the old file is kept: the "
                            "workbook module cannot be loaded: "),
              std::string::npos)
        << save.out;
    EXPECT_NE(save.out.find("velm-workbooks.so"), std::string::npos) << save.out;
    EXPECT_FALSE(fs::exists(scratch.dir / "copy.xlsx"));
}

}  // namespace
