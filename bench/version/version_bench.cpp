// Whole runs of `velm --version`, and for comparison of the program's start
// and end under the script host: wall time and peak memory of each run.
//
//   bench_velm_version [RUNS]     (velm is taken from beside this program)

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Run {
    double ms = 0;
    long peakKb = 0;
};

// One run with standard output and error thrown away; false when it failed.
bool runOnce(const std::vector<std::string>& args, Run& run) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) return false;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return false;
    run.ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    run.peakKb = usage.ru_maxrss;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool measure(const char* label, const std::vector<std::string>& args, int runs) {
    std::vector<Run> results(static_cast<size_t>(runs));
    for (Run& r : results) {
        if (!runOnce(args, r)) {
            std::fprintf(stderr, "bench_velm_version: %s failed\n", label);
            return false;
        }
    }
    std::vector<double> ms;
    for (const Run& r : results) ms.push_back(r.ms);
    std::sort(ms.begin(), ms.end());
    const double mean = std::accumulate(ms.begin(), ms.end(), 0.0) / ms.size();
    long peak = 0;
    for (const Run& r : results) peak = std::max(peak, r.peakKb);
    std::printf("%-28s runs %3d  median %6.1f ms  mean %6.1f ms  slowest %6.1f ms  peak %6.1f MB\n",
                label, runs, ms[ms.size() / 2], mean, ms.back(), peak / 1024.0);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
    namespace fs = std::filesystem;
    const fs::path velm = fs::canonical("/proc/self/exe").parent_path() / "velm";
    if (!fs::exists(velm)) {
        std::fprintf(stderr, "bench_velm_version: no velm beside this program (%s)\n",
                     velm.c_str());
        return 1;
    }
    const fs::path dir =
        fs::temp_directory_path() / ("velm_version_bench_" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::string script = (dir / "start.script").string();
    std::ofstream(script) << "# start and end\n";
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("VELM_INI", (dir / "VELM.ini").c_str(), 1);

    std::printf("velm: %s (%.1f MB)\n", velm.c_str(), fs::file_size(velm) / 1048576.0);
    bool ok = measure("velm --version", {velm.string(), "--version"}, runs);
    ok = measure("velm start-up (script host)", {velm.string(), "--script", script}, runs) && ok;
    std::printf("goal: velm --version under 20 ms\n");
    fs::remove_all(dir);
    return ok ? 0 : 1;
}
