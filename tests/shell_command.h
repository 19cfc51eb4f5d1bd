#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

// Runs `command` with /bin/sh and gathers what it writes to standard output
// (add " 2>&1" for its errors too).
struct CommandRun {
    int exitCode = -1;  // -1 when it ended by a signal
    std::string out;
};

inline CommandRun runShellCommand(const std::string& command) {
    CommandRun run;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
        int status = pclose(pipe);
        if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    }
    return run;
}
