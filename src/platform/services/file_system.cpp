#include "platform/services/file_system.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/services/paths.h"

namespace platform {

int makeDirectory(std::string_view path) {
    // The parent is looked up case-blind; the new name is kept as given.
    std::string name = lastComponent(path);
    if (name.empty()) return ENOENT;
    std::string parent = resolvePath(parentDirectory(path));
    std::string full = (parent == "/" ? "" : parent) + "/" + name;
    return mkdir(full.c_str(), 0777) == 0 ? 0 : errno;
}

int makeDirectories(std::string_view path) {
    if (isDirectory(path)) return EEXIST;
    const std::string parent = parentDirectory(path);
    if (!parent.empty() && parent != path && !isDirectory(parent))
        if (int failed = makeDirectories(parent); failed != 0) return failed;
    return makeDirectory(path);
}

std::string nearestExisting(std::string_view path) {
    std::string at(path);
    struct stat st;
    while (!at.empty() && stat(resolvePath(at).c_str(), &st) != 0) {
        const std::string up = parentDirectory(at);
        if (up == at) return {};
        at = up;
    }
    return at.empty() ? std::string() : resolvePath(at);
}

bool mayWriteIn(std::string_view dir) {
    return access(resolvePath(dir).c_str(), W_OK | X_OK) == 0;
}

std::string currentDirectory() {
    char buf[PATH_MAX];
    return getcwd(buf, sizeof buf) ? std::string(buf) : std::string();
}

int setCurrentDirectory(std::string_view path) {
    return chdir(resolvePath(path).c_str()) == 0 ? 0 : errno;
}

int setFileAttributes(std::string_view path, unsigned attributes) {
    std::string p = resolvePath(path);
    struct stat st;
    if (stat(p.c_str(), &st) != 0) return errno;
    mode_t mode = st.st_mode & 07777;
    mode = (attributes & kAttributeReadOnly) ? mode & ~0222 : mode | S_IWUSR;
    return chmod(p.c_str(), mode) == 0 ? 0 : errno;
}

bool isReadOnly(std::string_view path) {
    struct stat st;
    return stat(resolvePath(path).c_str(), &st) == 0 && (st.st_mode & 0222) == 0;
}

bool fileExists(std::string_view path) {
    struct stat st;
    return stat(resolvePath(path).c_str(), &st) == 0;
}

int claimExactName(std::string_view path, bool& created) {
    created = false;
    const std::string name = lastComponent(path);
    if (name.empty()) return 0;
    const std::string parent = resolvePath(parentDirectory(path));
    const std::string exact = (parent == "/" ? "" : parent) + "/" + name;
    struct stat st;
    if (lstat(exact.c_str(), &st) == 0 || resolvePath(path) == exact) return 0;
    const int fd = ::open(exact.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return errno;
    ::close(fd);
    created = true;
    return 0;
}

bool isDirectory(std::string_view path) {
    struct stat st;
    return stat(resolvePath(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::vector<std::string> userRoots() {
    std::vector<std::string> roots{"/"};
    std::string home;
    if (const char* h = std::getenv("HOME"); h && *h) {
        home = h;
    } else if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) {
        home = pw->pw_dir;
    }
    while (home.size() > 1 && home.back() == '/') home.pop_back();
    if (!home.empty() && home != "/") roots.push_back(home);
    return roots;
}

}  // namespace platform
