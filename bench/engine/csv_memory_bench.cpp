// Peak memory of reading a 100 MB comma-separated file that a sheet cannot
// hold (every line feed a row, every comma a column) or that is one long
// field. Each file is made at run time in a temporary folder and read in a
// child process, whose peak resident size is the figure.

#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/file/sheet_file.h"
#include "engine/model/sheet.h"

namespace {

constexpr size_t kFileBytes = size_t(100) << 20;

struct Case {
    const char* name;
    std::function<std::string(size_t)> chunk;  // the bytes at an offset, 1 MB at a time
};

bool makeFile(const std::string& path, const Case& c) {
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = true;
    for (size_t at = 0; at < kFileBytes && ok; at += 1 << 20) {
        std::string bytes = c.chunk(at);
        ok = fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    }
    return fclose(f) == 0 && ok;
}

}  // namespace

int main() {
    const Case cases[] = {
        {"line feeds", [](size_t) { return std::string(1 << 20, '\n'); }},
        {"commas", [](size_t) { return std::string(1 << 20, ','); }},
        {"two fields a line",
         [](size_t) {
             std::string s;
             while (s.size() < (1 << 20)) s += "1.5,abc\n";
             return s.substr(0, 1 << 20);
         }},
        {"one quoted field",
         [](size_t at) {
             std::string s(1 << 20, 'x');
             if (at == 0) s[0] = '"';
             if (at + s.size() >= kFileBytes) s.back() = '"';
             return s;
         }},
    };
    const char* base = getenv("TMPDIR");
    std::string templ = std::string(base && *base ? base : "/tmp") + "/velm-bench-XXXXXX";
    std::vector<char> dirName(templ.begin(), templ.end());
    dirName.push_back('\0');
    if (!mkdtemp(dirName.data())) {
        perror("mkdtemp");
        return 1;
    }
    const std::string path = std::string(dirName.data()) + "/big.csv";
    printf("%-20s %9s %10s %7s  %s\n", "file (100 MB)", "peak MB", "x file", "ms", "code  detail");
    int status = 0;
    for (const Case& c : cases) {
        if (!makeFile(path, c)) {
            perror("writing the file");
            status = 1;
            break;
        }
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) {
            perror("pipe");
            return 1;
        }
        auto start = std::chrono::steady_clock::now();
        pid_t child = fork();
        if (child == 0) {
            engine::Sheet sheet;
            int16_t type = 0;
            std::string detail;
            engine::ResultCode code = engine::readSheetFile(path, sheet, type, &detail);
            std::string said = std::to_string(int(code)) + "  " + detail;
            (void)!write(pipeEnds[1], said.data(), said.size());
            _exit(0);
        }
        close(pipeEnds[1]);
        std::string said;
        char buf[256];
        for (ssize_t n; (n = read(pipeEnds[0], buf, sizeof buf)) > 0;) said.append(buf, size_t(n));
        close(pipeEnds[0]);
        int childStatus = 0;
        struct rusage usage {};
        wait4(child, &childStatus, 0, &usage);
        double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        double peakMb = double(usage.ru_maxrss) / 1024.0;  // kilobytes
        printf("%-20s %9.1f %10.2f %7.0f  %s\n", c.name, peakMb,
               peakMb * 1024 * 1024 / double(kFileBytes), ms, said.c_str());
    }
    unlink(path.c_str());
    rmdir(dirName.data());
    return status;
}
