// A keyword added to the code dictionary is there for the next run of the
// program: one run adds it, a second finds it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../run_program.h"

namespace {

namespace fs = std::filesystem;

const char* const kTypeDescription = R"(menu "File|Sheet|New"
click-cell B5
focus 106
type "Stapler refill"
key Enter
click-cell B5
)";

TEST(DictionaryRestart, AKeywordAddedInOneRunIsFoundInTheNext) {
    std::string pattern = (fs::temp_directory_path() / "velm_dict_restart_XXXXXX").string();
    const std::string dir = mkdtemp(pattern.data());
    std::ofstream(dir + "/VELM.DIC", std::ios::binary)
        << "Test dictionary: keywords under their codes.     "
           "\r\n[e=tele]\r\nphone\r\n[e=oe]\r\npostage\r\n";
    // The program's folder is this one, where the dictionary is.
    std::ofstream(dir + "/VELM.ini") << "[Setup]\nAppDir=" << dir << "\n";
    auto run = [&](const std::string& script) {
        std::ofstream(dir + "/s.script") << script;
        return runProgram(
            {"timeout", "60", std::string(VELM_BIN_DIR) + "/velm", "--script", "s.script"},
            RunOptions{dir,
                       {"VELM_INI=" + dir + "/VELM.ini", "HOME=" + dir, "XDG_CONFIG_HOME=" + dir,
                        "XDG_DATA_HOME=" + dir + "/data", "QT_QPA_PLATFORM=offscreen"},
                       true});
    };
    CommandRun first = run(std::string(kTypeDescription) + R"(answer OK caption "Match not found"
key Ctrl+K
set 3054 "stapler"
select 3058 "e=oe     Office Expense"
click Add
click Cancel
expect cells C5 ""
)");
    ASSERT_EQ(first.exitCode, 0) << first.out;
    CommandRun second = run(std::string(kTypeDescription) + R"(key Ctrl+K
expect text 3054 "Stapler"
expect text 3058 "e=oe"
click OK
expect cells C5 "cell C5 \"e=oe\""
)");
    EXPECT_EQ(second.exitCode, 0) << second.out;
    fs::remove_all(dir);
}

}  // namespace
