#include "engine/file/workbook/isolated_read.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <new>

#include "engine/file/native/native_format.h"
#include "engine/file/workbook/workbook_reader.h"
#include "engine/model/sheet.h"
#include "platform/services/program_module.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELM_UNDER_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VELM_UNDER_SANITIZER 1
#endif

extern char** environ;

namespace engine {

namespace {

constexpr unsigned kSeconds = 120;
#ifndef VELM_UNDER_SANITIZER
constexpr rlim_t kMemoryBytes = rlim_t(1) << 30;
#endif

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(size_t(n));
    }
    return true;
}

bool readAll(int fd, std::string& bytes) {
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) bytes.reserve(size_t(st.st_size));
    char buf[65536];
    while (true) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        bytes.append(buf, size_t(n));
    }
}

std::string fieldHead(std::string_view field) {
    return std::to_string(field.size()) + '\n';
}

bool putField(int fd, std::string_view field) {
    return writeAll(fd, fieldHead(field)) && writeAll(fd, field);
}

// A field written by putField at `at`; false when the message is cut short.
bool takeField(std::string_view message, size_t& at, std::string_view& field) {
    size_t end = message.find('\n', at);
    if (end == std::string_view::npos || end == at || end - at > 12) return false;
    size_t length = 0;
    for (size_t i = at; i < end; ++i) {
        if (message[i] < '0' || message[i] > '9') return false;
        length = length * 10 + size_t(message[i] - '0');
    }
    if (length > message.size() - end - 1) return false;
    field = message.substr(end + 1, length);
    at = end + 1 + length;
    return true;
}

// The descriptor moved above the standard ones, so that the reader's
// standard input and output can be made from it; -1 when it cannot be.
int aboveStandard(int fd) {
    if (fd < 0 || fd > 2) return fd;
    int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
    ::close(fd);
    return moved;
}

// The reader program: beside the program (and its workbook module); from
// the tools' folder, the program's folder when installed; from the build's
// test folder, the build's program folder.
std::string readerPath(std::string& why) {
    std::string folder = platform::programFolder();
    if (folder.empty()) {
        why = "the program's folder is not known, so the workbook reader cannot be found";
        return "";
    }
    for (const char* from : {"", "/" VELM_APPDIR_FROM_BINDIR, "/../bin"}) {
        std::string path = folder + from + "/" + kWorkbookReaderFile;
        if (::access(path.c_str(), X_OK) == 0) return path;
    }
    why = std::string("the workbook reader ") + kWorkbookReaderFile + " is missing from " + folder;
    return "";
}

struct Spawned {
    pid_t pid = -1;
    int output = -1;  // the reader's standard output
};

// Starts the reader with `input` as its standard input, every signal at its
// default and none blocked, and no other descriptor of this process.
Spawned spawnReader(const std::string& path, int input, std::string& why) {
    Spawned spawned;
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        why = std::string("no pipe for the workbook reader: ") + std::strerror(errno);
        return spawned;
    }
    int readEnd = aboveStandard(fds[0]), writeEnd = aboveStandard(fds[1]);
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input, 0);
    posix_spawn_file_actions_adddup2(&actions, writeEnd, 1);
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    posix_spawnattr_init(&attributes);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
    int err = readEnd < 0 || writeEnd < 0
                  ? errno
                  : ::posix_spawn(&spawned.pid, path.c_str(), &actions, &attributes, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (writeEnd >= 0) ::close(writeEnd);
    if (err != 0) {
        if (readEnd >= 0) ::close(readEnd);
        why = "the workbook reader could not start: " + std::string(std::strerror(err));
        spawned.pid = -1;
        return spawned;
    }
    spawned.output = readEnd;
    return spawned;
}

// Everything the reader writes, until it ends its output or the time is up
// (`timedOut`); false when there is no memory for it.
bool collect(int fd, std::string& message, bool& timedOut) {
    using Clock = std::chrono::steady_clock;
    // The reader ends itself at kSeconds; this is for one that cannot.
    const auto deadline = Clock::now() + std::chrono::seconds(kSeconds + 5);
    char buf[65536];
    timedOut = false;
    while (true) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            timedOut = true;
            return true;
        }
        struct pollfd p = {fd, POLLIN, 0};
        int ready = ::poll(&p, 1, int(left.count()));
        if (ready < 0 && errno != EINTR) return true;
        if (ready <= 0) continue;
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return true;
        try {
            message.append(buf, size_t(n));
        } catch (const std::bad_alloc&) {
            return false;
        }
    }
}

}  // namespace

ResultCode readIsolated(std::string_view bytes, Sheet& sheet, std::string* detail,
                        std::string* note) {
    auto refuse = [&](ResultCode code, std::string why) {
        if (detail) *detail = std::move(why);
        return code;
    };
    std::string why;
    std::string path = readerPath(why);
    if (path.empty()) return refuse(ReadFailed, why);
    // The workbook goes in as a file in memory: the reader takes it at its
    // own pace, and one that stops early leaves nothing half written here.
    int input = aboveStandard(::memfd_create("workbook", MFD_CLOEXEC));
    if (input < 0 || !writeAll(input, bytes) || ::lseek(input, 0, SEEK_SET) != 0) {
        int err = errno;
        if (input >= 0) ::close(input);
        return refuse(ReadFailed, std::string("no room for the workbook: ") + std::strerror(err));
    }
    Spawned reader = spawnReader(path, input, why);
    ::close(input);
    if (reader.pid < 0) return refuse(ReadFailed, why);

    std::string message;
    bool timedOut = false;
    bool kept = collect(reader.output, message, timedOut);
    if (!kept || timedOut) ::kill(reader.pid, SIGKILL);
    ::close(reader.output);
    int status = 0;
    while (::waitpid(reader.pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!kept) return refuse(OutOfMemory, "no memory for the workbook");
    if (timedOut || (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM))
        return refuse(NotASheetFile, "reading the workbook took longer than " +
                                         std::to_string(kSeconds) + " seconds");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return refuse(NotASheetFile, "the workbook is damaged (its reader stopped on it)");
    size_t at = 0;
    std::string_view codeText, reason, left, native;
    if (!takeField(message, at, codeText) || !takeField(message, at, reason) ||
        !takeField(message, at, left) || !takeField(message, at, native))
        return refuse(NotASheetFile, "the workbook reader gave back nothing usable");
    ResultCode code = ResultCode(std::atoi(std::string(codeText).c_str()));
    if (code != Ok) return refuse(code, std::string(reason));
    Sheet fresh;
    std::string nativeWhy;
    if (readNative(native, fresh, &nativeWhy) != Ok)
        return refuse(NotASheetFile,
                      "the workbook reader gave back a damaged sheet (" + nativeWhy + ")");
    sheet = std::move(fresh);
    if (note) *note = std::string(left);
    return Ok;
}

int serveIsolatedRead(int in, int out) {
    // A crash ends the reader quietly, leaving no core file.
    struct rlimit noCore = {0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    alarm(kSeconds);
#ifndef VELM_UNDER_SANITIZER
    struct rlimit limit = {kMemoryBytes, kMemoryBytes};
    setrlimit(RLIMIT_AS, &limit);
#endif
    std::string native;
    ResultCode code = Ok;
    std::string detail, note;
    try {
        std::string bytes;
        if (!readAll(in, bytes)) return 5;
        Sheet sheet;
        code = readWorkbookHere(bytes, sheet, &detail, &note);
        if (code == Ok) native = writeNative(sheet);
    } catch (const std::bad_alloc&) {
        code = OutOfMemory;
        detail = "no memory for the workbook";
        note.clear();
        native.clear();
    } catch (...) {
        return 3;
    }
    bool sent = putField(out, std::to_string(int(code))) && putField(out, detail) &&
                putField(out, note) && putField(out, native);
    return sent ? 0 : 4;
}

}  // namespace engine
