#include "platform/services/program_start.h"

#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <thread>

#include "platform/services/paths.h"

extern char** environ;

namespace platform {
namespace {

std::mutex g_mutex;
std::shared_ptr<StartedProgram> g_last;

int decodeStatus(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

bool directoryExists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

int codeFor(int error, const std::string& path) {
    switch (error) {
        case ENOENT:
            return directoryExists(parentDirectory(path)) ? 2 : 3;
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP:
            return 3;
        case EACCES:
        case EPERM:
        case EISDIR:
        case ETXTBSY:
            return 5;
        case ENOMEM:
        case EAGAIN:
            return 8;
        case ENOEXEC:
            return 11;
        default:
            return 0;
    }
}

}  // namespace

StartedProgram::StartedProgram(pid_t pid, int input) : pid_(pid), input_(input) {}

StartedProgram::~StartedProgram() {
    closeInput();
    if (reaped_ || waitpid(pid_, nullptr, WNOHANG) == pid_) return;
    // Still running: wait for its end without holding anyone up.
    std::thread([pid = pid_] { waitpid(pid, nullptr, 0); }).detach();
}

bool StartedProgram::sendLine(std::string_view line) {
    if (input_ < 0) return false;
    std::string bytes(line);
    bytes += '\n';
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = send(input_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

void StartedProgram::closeInput() {
    if (input_ >= 0) close(input_);
    input_ = -1;
}

bool StartedProgram::running() {
    if (reaped_) return false;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) != pid_) return true;
    reaped_ = true;
    status_ = decodeStatus(status);
    return false;
}

int StartedProgram::wait() {
    if (reaped_) return status_;
    int status = 0;
    pid_t r;
    do {
        r = waitpid(pid_, &status, 0);
    } while (r < 0 && errno == EINTR);
    reaped_ = true;
    status_ = r == pid_ ? decodeStatus(status) : -1;
    return status_;
}

ProgramStart startProgram(std::string_view given) {
    ProgramStart result;
    const std::string path = resolvePath(given);
    if (path.empty()) {
        result.code = 2;
        return result;
    }
    struct stat st;
    if (stat(path.c_str(), &st) != 0) {
        result.code = codeFor(errno, path);
        return result;
    }
    if (S_ISDIR(st.st_mode)) {
        result.code = 5;
        return result;
    }

    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        result.code = codeFor(errno, path);
        return result;
    }
    shutdown(ends[0], SHUT_RD);  // our end only writes
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    // The program starts with the signals we ignore (the file-size limit's) back at their default.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGXFSZ);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
    pid_t pid = 0;
    int error = posix_spawn(&pid, path.c_str(), &actions, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    if (error != 0) {
        close(ends[0]);
        result.code = codeFor(error, path);
        return result;
    }
    result.code = kProgramStarted;
    result.program = std::make_shared<StartedProgram>(pid, ends[0]);
    return result;
}

int WinExec(const char* commandLine, unsigned show) {
    ProgramStart start = startProgram(commandLine ? commandLine : "");
    if (start.program) {
        std::lock_guard lock(g_mutex);
        g_last = start.program;
    }
    return start.code;
}

std::shared_ptr<StartedProgram> lastStartedProgram() {
    std::lock_guard lock(g_mutex);
    return g_last;
}

}  // namespace platform
