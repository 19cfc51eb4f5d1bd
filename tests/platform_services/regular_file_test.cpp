#include "platform/services/regular_file.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "test_dir.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Ends the test program if an open waits on a pipe instead of refusing it.
struct HangGuard {
    HangGuard() { alarm(30); }
    ~HangGuard() { alarm(0); }
};

void makeSocket(const std::string& path) {
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << path;
    close(fd);
}

TEST(RegularFile, OnlyRegularFilesAreOpened) {
    HangGuard guard;
    TempDir dir;
    writeWholeFile(dir / "Book.vts", "cells");
    ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
    fs::create_directory(dir / "folder");
    fs::create_symlink(dir / "Book.vts", dir / "to-book");
    fs::create_symlink(dir / "pipe", dir / "to-pipe");
    makeSocket(dir / "sock");

    struct Case {
        std::string path;
        int error;  // 0: opened
        const char* why;
    };
    const Case cases[] = {
        {dir / "Book.vts", 0, ""},
        {dir / "BOOK.VTS", 0, ""},  // found case-blind
        {dir / "to-book", 0, ""},
        {dir / "pipe", EINVAL, "it is a named pipe, not a regular file"},
        {dir / "to-pipe", EINVAL, "it is a named pipe, not a regular file"},
        {dir / "folder", EISDIR, "it is a directory, not a file"},
        {"/dev/null", EINVAL, "it is a device, not a regular file"},
        {dir / "sock", EINVAL, "it is a socket, not a regular file"},
        {dir / "missing", ENOENT, "No such file or directory"},
    };
    for (const Case& c : cases) {
        std::string why = "unchanged";
        struct stat st {};
        errno = 0;
        int fd = openRegularFileForReading(c.path, &why, &st);
        if (c.error == 0) {
            ASSERT_GE(fd, 0) << c.path << ": " << why;
            char buf[8] = {};
            EXPECT_EQ(read(fd, buf, sizeof buf), 5) << c.path;
            EXPECT_EQ(st.st_size, 5);
            close(fd);
        } else {
            EXPECT_EQ(fd, -1) << c.path;
            EXPECT_EQ(errno, c.error) << c.path;
            EXPECT_EQ(why, c.why) << c.path;
        }
    }
}

}  // namespace
