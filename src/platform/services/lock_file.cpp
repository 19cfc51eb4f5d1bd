#include "platform/services/lock_file.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <sstream>

#include "platform/services/paths.h"
#include "platform/services/regular_file.h"

namespace platform {

namespace {

constexpr long long kForeignLockLifetime = 24 * 60 * 60;

std::string hostName() {
    char name[256] = "";
    if (gethostname(name, sizeof name - 1) != 0) return "unknown";
    return name;
}

std::string userName() {
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_name) return pw->pw_name;
    if (const char* user = std::getenv("USER"); user && *user) return user;
    return "unknown";
}

bool processRunning(long pid) {
    if (pid <= 0) return false;
    return kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

std::string lockText(const LockHolder& h) {
    return "host=" + h.host + "\npid=" + std::to_string(h.pid) + "\nuser=" + h.user +
           "\ntime=" + std::to_string(h.time) + "\n";
}

bool readHolder(const std::string& path, LockHolder& holder) {
    const int fd = openRegularFileForReading(path, nullptr);
    if (fd < 0) return false;
    char buffer[1024];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    ::close(fd);
    if (n <= 0) return false;
    std::istringstream in(std::string(buffer, static_cast<std::size_t>(n)));
    std::string line;
    bool host = false, pid = false;
    while (std::getline(in, line)) {
        const auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
        if (key == "host")
            holder.host = value, host = true;
        else if (key == "pid")
            holder.pid = std::atol(value.c_str()), pid = true;
        else if (key == "user")
            holder.user = value;
        else if (key == "time")
            holder.time = std::atoll(value.c_str());
    }
    return host && pid;
}

bool exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

}  // namespace

LockHolder thisProcess() {
    return {hostName(), static_cast<long>(getpid()), userName(),
            static_cast<long long>(std::time(nullptr))};
}

LockInspection inspectLock(const std::string& lockPath) {
    const std::string path = resolvePath(lockPath);
    LockInspection result;
    if (!exists(path)) return result;
    if (!readHolder(path, result.holder)) {
        result.state = LockState::Stale;
        return result;
    }
    const LockHolder me = thisProcess();
    if (result.holder.host == me.host) {
        if (result.holder.pid == me.pid)
            result.state = LockState::Ours;
        else
            result.state = processRunning(result.holder.pid) ? LockState::Held : LockState::Stale;
    } else {
        result.state = me.time - result.holder.time > kForeignLockLifetime ? LockState::Stale
                                                                           : LockState::Held;
    }
    return result;
}

int writeLock(const std::string& lockPath, bool replace) {
    const std::string path = resolvePath(lockPath);
    const std::string temporary = path + ".tmp" + std::to_string(getpid());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return errno;
    const std::string text = lockText(thisProcess());
    int error = 0;
    if (::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        error = errno ? errno : EIO;
    if (::close(fd) != 0 && !error) error = errno;
    if (!error) {
        if (replace) {
            if (::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
        } else if (::link(temporary.c_str(), path.c_str()) != 0) {
            error = errno;
        }
    }
    ::unlink(temporary.c_str());
    return error;
}

void removeLock(const std::string& lockPath) {
    if (inspectLock(lockPath).state == LockState::Ours) ::unlink(resolvePath(lockPath).c_str());
}

std::string lockHolderText(const LockHolder& holder) {
    std::string text = (holder.user.empty() ? "someone" : holder.user) + " on " + holder.host +
                       " (process " + std::to_string(holder.pid) + ")";
    if (holder.time > 0) {
        const std::time_t t = static_cast<std::time_t>(holder.time);
        std::tm local{};
        localtime_r(&t, &local);
        char when[32];
        std::strftime(when, sizeof when, "%Y-%m-%d %H:%M", &local);
        text += std::string(" since ") + when;
    }
    return text;
}

}  // namespace platform
