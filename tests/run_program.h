#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "shell_command.h"

extern char** environ;

// How runProgram starts a program: in which folder, with which variables
// added to (or replacing) the test's own environment, and whether its errors
// are gathered with its output.
struct RunOptions {
    std::string folder;            // empty: the test's own
    std::vector<std::string> env;  // "NAME=value"
    bool withErrors = true;
};

// Runs a program (a path, or a name looked up in PATH) with its arguments
// as they stand, without a shell, so a path holding blanks or quotes is one
// argument; standard input is /dev/null. Gathers what it writes to standard output (and errors).
inline CommandRun runProgram(const std::vector<std::string>& argv, const RunOptions& options = {}) {
    CommandRun run;
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        bool replaced = false;
        for (const std::string& mine : options.env)
            if (entry.rfind(mine.substr(0, mine.find('=') + 1), 0) == 0) replaced = true;
        if (!replaced) env.push_back(entry);
    }
    env.insert(env.end(), options.env.begin(), options.env.end());
    std::vector<char*> args, envp;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    int out[2];
    if (argv.empty() || pipe2(out, O_CLOEXEC) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    if (options.withErrors) posix_spawn_file_actions_adddup2(&actions, out[1], 2);
    if (!options.folder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, options.folder.c_str());
    pid_t pid = -1;
    int failed = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (failed != 0) {
        close(out[0]);
        run.out = std::string("cannot start ") + argv[0] + ": " + std::strerror(failed);
        return run;
    }
    char buffer[4096];
    ssize_t n;
    while ((n = read(out[0], buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR))
        if (n > 0) run.out.append(buffer, static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    return run;
}
