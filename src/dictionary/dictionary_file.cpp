#include "dictionary/dictionary_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "dictionary/dictionary_text.h"
#include "platform/services/regular_file.h"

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
    std::string why;
    struct stat st {};
    int fd = platform::openRegularFileForReading(path, &why, &st);
    if (fd < 0) {
        if (errno == ENOENT) return refused(ReadStatus::Missing, "Unable to open file, " + path);
        return refused(ReadStatus::Unreadable, "Unable to open file, " + path + " (" + why + ")");
    }
    ReadResult result;
    if (static_cast<std::size_t>(st.st_size) > kMaxFileSize) {
        result = refused(ReadStatus::NotADictionary,
                         path + " is too large for a code dictionary (more than " +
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
            result = refused(ReadStatus::NotADictionary,
                             path + " is not a code dictionary: it holds a zero byte.");
    }
    ::close(fd);
    return result;
}

}  // namespace dictionary
