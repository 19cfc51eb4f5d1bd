#include "dictionary/dictionary_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "dictionary/dictionary_text.h"
#include "platform/services/paths.h"

namespace dictionary {

namespace {

ReadResult refused(ReadStatus status, std::string message) {
    ReadResult r;
    r.status = status;
    r.message = std::move(message);
    return r;
}

}  // namespace

ReadResult readDictionary(const std::string& path) {
    const std::string host = platform::resolvePath(path);
    // O_NONBLOCK so that a FIFO in the file's place cannot stall the open.
    int fd = ::open(host.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return refused(ReadStatus::Missing, "Unable to open file, " + path);
        return refused(ReadStatus::Unreadable, "Unable to open file, " + path + " (" + std::strerror(errno) + ")");
    }
    struct stat st {};
    ReadResult result;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        result = refused(ReadStatus::Unreadable, path + " is not a regular file.");
    } else if (static_cast<std::size_t>(st.st_size) > kMaxFileSize) {
        result = refused(ReadStatus::NotADictionary, path + " is too large for a code dictionary (more than " +
                                                         std::to_string(kMaxFileSize >> 20) + " MB).");
    } else {
        result.text.resize(static_cast<std::size_t>(st.st_size));
        std::size_t done = 0;
        while (done < result.text.size()) {
            ssize_t n = ::read(fd, result.text.data() + done, result.text.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        result.text.resize(done);
        if (done != static_cast<std::size_t>(st.st_size))
            result = refused(ReadStatus::Unreadable, "Unable to read file, " + path);
        else if (result.text.size() < kHeaderLength)
            result = refused(ReadStatus::NotADictionary,
                             path + " is not a code dictionary: it is shorter than its " +
                                 std::to_string(kHeaderLength) + "-character header.");
        else if (result.text.find('\0') != std::string::npos)
            result = refused(ReadStatus::NotADictionary, path + " is not a code dictionary: it holds a zero byte.");
    }
    ::close(fd);
    return result;
}

}  // namespace dictionary
