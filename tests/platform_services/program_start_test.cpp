#include "platform/services/program_start.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/services/atomic_file.h"
#include "test_dir.h"

using namespace platform;

namespace {

// A script that copies what it reads to "received" beside itself.
std::string makeRecorder(const TempDir& dir, const std::string& name) {
    const std::string path = dir / name;
    writeWholeFile(path, "#!/bin/sh\ncat > \"$(dirname \"$0\")/received\"\n");
    chmod(path.c_str(), 0755);
    return path;
}

TEST(ProgramStart, CommandsArriveAsLinesOnStandardInput) {
    TempDir dir;
    makeRecorder(dir, "Zolto");
    int code = WinExec((dir / "zolto").c_str(), 1);  // found case-blind
    ASSERT_GE(code, 32);
    std::shared_ptr<StartedProgram> chart = lastStartedProgram();
    ASSERT_TRUE(chart);
    EXPECT_TRUE(chart->sendCommand(24331));
    EXPECT_TRUE(chart->sendCommand(24324));
    chart->closeInput();
    EXPECT_EQ(chart->wait(), 0);
    EXPECT_FALSE(chart->running());
    EXPECT_EQ(readWholeFile(dir / "received"), "24331\n24324\n");
}

TEST(ProgramStart, ThePathIsNeverParsedByAShell) {
    TempDir dir;
    const std::string odd = makeRecorder(dir, "chart prog;touch pwned $(id)");
    ProgramStart start = startProgram(odd);
    ASSERT_GE(start.code, 32);
    start.program->sendLine("x");
    start.program->closeInput();
    EXPECT_EQ(start.program->wait(), 0);
    EXPECT_EQ(readWholeFile(dir / "received"), "x\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));
}

TEST(ProgramStart, TheProgramDoesNotInheritTheIgnoredFileSizeSignal) {
    TempDir dir;
    const std::string path = dir / "report";
    writeWholeFile(path,
                   "#!/bin/sh\ngrep SigIgn /proc/$$/status > \"$(dirname \"$0\")/ignored\"\n");
    chmod(path.c_str(), 0755);
    prepareFileSaves();  // ignores it here
    ProgramStart start = startProgram(path);
    ASSERT_GE(start.code, 32);
    start.program->closeInput();
    EXPECT_EQ(start.program->wait(), 0);
    const std::string line = readWholeFile(dir / "ignored");  // "SigIgn:\t<hex mask>"
    ASSERT_EQ(line.rfind("SigIgn:", 0), 0u) << line;
    const unsigned long long mask = std::stoull(line.substr(7), nullptr, 16);
    EXPECT_EQ(mask & (1ull << (SIGXFSZ - 1)), 0u) << line;
}

TEST(ProgramStart, SendingToAProgramThatEndedFailsQuietly) {
    ProgramStart start = startProgram("/bin/true");
    ASSERT_GE(start.code, 32);
    EXPECT_EQ(start.program->wait(), 0);
    bool sent = true;
    for (int i = 0; i < 3 && sent; ++i) sent = start.program->sendCommand(24331);
    EXPECT_FALSE(sent);  // and no SIGPIPE ended this test
}

TEST(ProgramStart, FailuresGiveTheChartsCodes) {
    TempDir dir;
    writeWholeFile(dir / "plain.txt", "not a program");
    chmod((dir / "plain.txt").c_str(), 0644);
    writeWholeFile(dir / "garbage", std::string("\x7f"
                                                "ELF garbage",
                                                12));
    chmod((dir / "garbage").c_str(), 0755);
    std::filesystem::create_directory(dir / "folder");
    struct Case {
        std::string path;
        int code;
    };
    const Case cases[] = {
        {dir / "missing.exe", 2},
        {dir / "no/such/dir/zolto.exe", 3},
        {"", 2},
        {dir / "folder", 5},
        {dir / "plain.txt", 5},
        {dir / "garbage", 11},
    };
    for (const Case& c : cases) {
        ProgramStart start = startProgram(c.path);
        EXPECT_EQ(start.code, c.code) << c.path;
        EXPECT_FALSE(start.program) << c.path;
    }
}

}  // namespace
