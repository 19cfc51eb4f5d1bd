// Start-up with settings files of growing size: the time of one settings read
// (file unchanged, and file changed so that it is read again), and the time
// and peak memory of a scripted start of the program that reads its settings.
//
//   bench_settings_start [VELM]     (VELM: the program, default build/bin/velm)

#include <fcntl.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/services/profile.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A settings file of about `bytes` bytes: the program's keys, then recent
// files over and over in a section of its own.
void writeSettings(const std::string& path, size_t bytes) {
    std::ofstream out(path, std::ios::binary);
    std::string head =
        "[Setup]\nAppDir=/opt/velm\nYearDir=/books/yr1996\nYear=1996\nAccName=Dorvan Shop\n"
        "[FileList]\nFile1=(blank)\nFile2=(blank)\n[Padding]\n";
    out << head;
    size_t written = head.size();
    const std::string line = "Key=/books/yr1996/some sheet with a long name.vts\n";
    for (size_t n = 0; written + line.size() <= bytes; ++n) {
        out << line;
        written += line.size();
    }
}

struct StartFigures {
    double milliseconds = 0;
    long peakKilobytes = 0;
    int status = -1;
};

// One scripted start of the program with `ini` as its settings file.
StartFigures startProgram(const std::string& velm, const std::string& dir, const std::string& ini) {
    const std::string script = dir + "/start.script";
    std::ofstream(script) << "answer OK caption \"VELM Error\"\nmenu 255\n";
    const std::string smallScript = dir + "/start-small.script";
    std::ofstream(smallScript) << "menu 255\n";
    const bool refused = fs::file_size(ini) > (1u << 20);
    StartFigures f;
    std::fflush(stdout);
    auto start = Clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        setenv("VELM_INI", ini.c_str(), 1);
        setenv("HOME", dir.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        if (!freopen("/dev/null", "w", stdout)) _exit(127);
        const char* chosen = refused ? script.c_str() : smallScript.c_str();
        execl(velm.c_str(), velm.c_str(), "--script", chosen, static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    f.milliseconds = millisecondsSince(start);
    f.peakKilobytes = usage.ru_maxrss;
    f.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return f;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string velm = argc > 1 ? argv[1] : VELM_PROGRAM;
    std::string pattern = (fs::temp_directory_path() / "velm_settings_bench_XXXXXX").string();
    const std::string dir = mkdtemp(pattern.data());
    const std::string ini = dir + "/VELM.ini";

    std::printf("%-12s %14s %16s %14s %12s %6s\n", "settings", "read (kept)", "read (changed)",
                "program start", "peak memory", "exit");
    const size_t sizes[] = {1u << 10, 64u << 10, 1000u << 10, 222u << 20};
    for (size_t bytes : sizes) {
        writeSettings(ini, bytes);
        char value[255];
        platform::GetPrivateProfileString("Setup", "Year", "", value, sizeof value, ini.c_str());

        const int reads = 1000;
        auto start = Clock::now();
        for (int i = 0; i < reads; ++i)
            platform::GetPrivateProfileString("FileList", "File2", "(blank)", value, sizeof value,
                                              ini.c_str());
        double kept = millisecondsSince(start) / reads;

        const int changes = 20;
        double changed = 0;
        for (int i = 0; i < changes; ++i) {
            // Touching the file is a change: the next read takes it in again.
            struct timespec times[2] = {{0, UTIME_NOW}, {0, UTIME_NOW}};
            utimensat(AT_FDCWD, ini.c_str(), times, 0);
            start = Clock::now();
            platform::GetPrivateProfileString("FileList", "File2", "(blank)", value, sizeof value,
                                              ini.c_str());
            changed += millisecondsSince(start);
        }
        changed /= changes;
        platform::takeProfileNotice();

        StartFigures f = startProgram(velm, dir, ini);
        std::string size = bytes >= (1u << 20) ? std::to_string(bytes >> 20) + " MB"
                                               : std::to_string(bytes >> 10) + " KB";
        std::printf("%-12s %11.4f ms %13.4f ms %11.1f ms %9ld KB %6d\n", size.c_str(), kept,
                    changed, f.milliseconds, f.peakKilobytes, f.status);
    }
    fs::remove_all(dir);
    return 0;
}
