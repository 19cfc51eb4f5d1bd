#include "platform/services/regular_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/services/paths.h"

namespace platform {
namespace {

const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "it is a directory, not a file";
    if (S_ISFIFO(mode)) return "it is a named pipe, not a regular file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a regular file";
    if (S_ISSOCK(mode)) return "it is a socket, not a regular file";
    return "it is not a regular file";
}

int refuse(mode_t mode, std::string* why) {
    if (why) *why = kindOf(mode);
    errno = S_ISDIR(mode) ? EISDIR : EINVAL;
    return -1;
}

int failWith(int error, std::string* why) {
    if (why) *why = std::strerror(error);
    errno = error;
    return -1;
}

}  // namespace

int openRegularFileForReading(const std::string& given, std::string* why, struct stat* info) {
    const std::string path = resolvePath(given);
    // Looked at before opening: opening some devices already acts on them.
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return failWith(errno, why);
    if (!S_ISREG(st.st_mode)) return refuse(st.st_mode, why);

    // Without waiting, in case the name was swapped for a pipe meanwhile.
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return failWith(errno, why);
    if (fstat(fd, &st) != 0) {
        int error = errno;
        close(fd);
        return failWith(error, why);
    }
    if (!S_ISREG(st.st_mode)) {
        close(fd);
        return refuse(st.st_mode, why);
    }
    int flags = fcntl(fd, F_GETFL);
    if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    if (info) *info = st;
    return fd;
}

}  // namespace platform
