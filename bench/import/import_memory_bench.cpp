// The memory `velm --import` takes against the size of the bank file: CSV
// downloads from a few hundred kilobytes to 100 MB (narrow rows of some 45
// bytes, and wide ones of some 600 with a notes column, also in
// Windows-1252), a 100 MB QIF file and OFX files up to the 8 MB that
// VELM reads (and one over it, refused), each imported by
// the program in a process of its own into a fresh copy of an account of
// twelve months of 1,000 rows. Its peak memory, less that of importing a
// file of 150 rows (the baseline: the program and the account's months,
// which an import takes whatever the file), is what grows with the file;
// the goal is that it stays within 3 times the file.
//   bench_import_memory [VELM]   (VELM: the program, default the one built)

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench_account.h"
#include "platform/services/profile.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

using bench_import::Format;

struct Case {
    const char* kind;
    int transactions;
    int padding;  // characters of notes a transaction
    Format format = Format::Csv;
};

struct Run {
    long peakKilobytes = 0;
    double seconds = 0;
    int status = -1;
    std::string said;  // the first line of its output, or of its message
};

std::string firstLine(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

Run importFile(const std::string& velm, const std::string& file, const std::string& account,
               const std::string& out) {
    Run r;
    std::fflush(stdout);
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        if (!freopen(out.c_str(), "w", stdout) || !freopen((out + ".err").c_str(), "w", stderr))
            _exit(127);
        execl(velm.c_str(), velm.c_str(), "--import", file.c_str(), "--account", account.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    r.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    r.peakKilobytes = usage.ru_maxrss;
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.said = firstLine(r.status == 0 ? out : out + ".err");
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string velm = argc > 1 ? argv[1] : VELM_PROGRAM;
    const fs::path root =
        fs::temp_directory_path() / ("velm-bench-import-memory-" + std::to_string(getpid()));
    fs::create_directories(root / "data");
    ::setenv("VELM_INI", (root / "VELM.ini").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    const std::string master = (root / "master").string();
    std::printf("making an account of twelve months of 1000 rows...\n");
    bench_import::makeAccount(master, 1000);
    std::ofstream(root / "VELM.DIC", std::ios::binary) << bench_import::dictionaryText();
    platform::WritePrivateProfileString("Setup", "AppDir", root.c_str(), "c:\\windows\\VELM.ini");

    const Case cases[] = {
        {"baseline", 150, 0},
        {"narrow", 10000, 0},
        {"narrow", 50000, 0},
        {"narrow", 100000, 0},
        {"narrow", 200000, 0},
        {"narrow", 2300000, 0},
        {"wide", 16500, 556},
        {"wide", 82000, 556},
        {"wide", 165000, 556},
        {"cp1252", 165000, 530, Format::Windows1252Csv},
        {"qif", 165000, 540, Format::Qif},
        {"ofx", 4000, 240, Format::Ofx},
        {"ofx", 20000, 240, Format::Ofx},
        {"ofx", 30000, 240, Format::Ofx},
    };
    std::printf("\n%-9s %12s %9s %9s %12s %7s %7s %7s  %s\n", "file", "transactions", "size MB",
                "peak MB", "- base MB", "x file", "peak x", "time s", "what velm said");
    double base = 0;
    for (const Case& c : cases) {
        const std::string account = (root / "run").string();
        fs::remove_all(account);
        fs::copy(master, account, fs::copy_options::recursive);
        const std::string file = (root / (c.format == Format::Qif   ? "bank.qif"
                                          : c.format == Format::Ofx ? "bank.ofx"
                                                                    : "bank.csv"))
                                     .string();
        bench_import::makeStatement(file, c.transactions, c.padding, c.format);
        const double size = double(fs::file_size(file)) / 1e6;
        const Run r = importFile(velm, file, account, (root / "out.txt").string());
        const double peak = double(r.peakKilobytes) * 1024 / 1e6;
        if (&c == &cases[0]) base = peak;
        const double grown = peak - base;
        std::printf("%-9s %12d %9.2f %9.1f %12.1f %7.2f %7.2f %7.2f  %s%s\n", c.kind,
                    c.transactions, size, peak, grown, grown / size, peak / size, r.seconds,
                    r.status == 0 ? "" : "(failed) ", r.said.c_str());
        fs::remove(file);
    }
    std::printf(
        "\n- base: the peak less the baseline's (the program and the account's months);\n"
        "x file: that share against the file's size (goal: under 3 for the 100 MB files).\n");
    fs::remove_all(root);
    return 0;
}
