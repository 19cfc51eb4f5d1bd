#include "engine/file/isolated_read.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>

#include "engine/file/native_format.h"
#include "engine/model/sheet.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELM_UNDER_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VELM_UNDER_SANITIZER 1
#endif

namespace engine {

namespace {

constexpr unsigned kSeconds = 120;
#ifndef VELM_UNDER_SANITIZER
constexpr rlim_t kMemoryBytes = rlim_t(4) << 30;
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

void putField(std::string& out, std::string_view field) {
    out += std::to_string(field.size());
    out += '\n';
    out += field;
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

[[noreturn]] void runChild(const SheetReader& read, int fd) {
    // A crash ends the child quietly: no handler of the parent's runs, no
    // core file is left.
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGALRM}) ::signal(sig, SIG_DFL);
    struct rlimit noCore = {0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    alarm(kSeconds);
#ifndef VELM_UNDER_SANITIZER
    struct rlimit limit = {kMemoryBytes, kMemoryBytes};
    setrlimit(RLIMIT_AS, &limit);
#endif
    std::string message;
    try {
        Sheet sheet;
        std::string detail, note;
        ResultCode code = read(sheet, detail, note);
        putField(message, std::to_string(int(code)));
        putField(message, detail);
        putField(message, note);
        putField(message, code == Ok ? writeNative(sheet) : std::string());
    } catch (const std::bad_alloc&) {
        message.clear();
        putField(message, std::to_string(int(OutOfMemory)));
        putField(message, "no memory for the workbook");
        putField(message, "");
        putField(message, "");
    } catch (...) {
        _exit(3);
    }
    _exit(writeAll(fd, message) ? 0 : 4);
}

}  // namespace

ResultCode readIsolated(const SheetReader& read, Sheet& sheet, std::string* detail,
                        std::string* note) {
    auto refuse = [&](ResultCode code, std::string why) {
        if (detail) *detail = std::move(why);
        return code;
    };
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return refuse(ReadFailed, std::string("no pipe for the reader: ") + std::strerror(errno));
    pid_t child = ::fork();
    if (child < 0) {
        int err = errno;
        ::close(fds[0]);
        ::close(fds[1]);
        return refuse(ReadFailed, std::string("the reader could not start: ") + std::strerror(err));
    }
    if (child == 0) {
        ::close(fds[0]);
        runChild(read, fds[1]);
    }
    ::close(fds[1]);
    std::string message;
    bool tooMuch = false;
    char buf[65536];
    while (true) {
        ssize_t n = ::read(fds[0], buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        try {
            message.append(buf, size_t(n));
        } catch (const std::bad_alloc&) {
            tooMuch = true;
            ::kill(child, SIGKILL);
            break;
        }
    }
    ::close(fds[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (tooMuch) return refuse(OutOfMemory, "no memory for the workbook");
    if (WIFSIGNALED(status)) {
        if (WTERMSIG(status) == SIGALRM)
            return refuse(NotASheetFile, "reading the workbook took longer than " +
                                             std::to_string(kSeconds) + " seconds");
        return refuse(NotASheetFile, "the workbook is damaged (its reader stopped on it)");
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return refuse(NotASheetFile, "the workbook is damaged (its reader stopped on it)");
    size_t at = 0;
    std::string_view codeText, why, left, native;
    if (!takeField(message, at, codeText) || !takeField(message, at, why) ||
        !takeField(message, at, left) || !takeField(message, at, native))
        return refuse(NotASheetFile, "the workbook reader gave back nothing usable");
    ResultCode code = ResultCode(std::atoi(std::string(codeText).c_str()));
    if (code != Ok) return refuse(code, std::string(why));
    Sheet fresh;
    std::string nativeWhy;
    if (readNative(native, fresh, &nativeWhy) != Ok)
        return refuse(NotASheetFile, "the workbook reader gave back a damaged sheet (" +
                                         nativeWhy + ")");
    sheet = std::move(fresh);
    if (note) *note = std::string(left);
    return Ok;
}

}  // namespace engine
