#include "platform/services/backups.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "platform/services/file_search.h"
#include "platform/services/file_system.h"
#include "platform/services/paths.h"
#include "platform/services/regular_file.h"

namespace platform {

namespace {

// "03_1996" and ".vts" of "03_1996.vts".
void splitName(const std::string& sheetPath, std::string& stem, std::string& ext) {
    const std::string name = lastComponent(sheetPath);
    const auto dot = name.rfind('.');
    stem = dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
    ext = dot == std::string::npos || dot == 0 ? "" : name.substr(dot);
}

bool digitsAt(const std::string& s, std::size_t at, std::size_t n) {
    if (at + n > s.size()) return false;
    for (std::size_t i = at; i < at + n; ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    return true;
}

// "2026-03-14_14-02-05" -> the backup's stamp and date.
bool parseStamp(const std::string& text, Backup& backup) {
    if (text.size() != 19 || text[10] != '_' || text[13] != '-' || text[16] != '-' ||
        !digitsAt(text, 11, 2) || !digitsAt(text, 14, 2) || !digitsAt(text, 17, 2))
        return false;
    auto date = parseIsoDate(text.substr(0, 10));
    if (!date) return false;
    backup.date = *date;
    backup.stamp = text.substr(0, 10) + " " + text.substr(11, 2) + ":" + text.substr(14, 2) + ":" +
                   text.substr(17, 2);
    return true;
}

long dayNumber(const Date& d) {
    std::tm t{};
    t.tm_year = d.year - 1900;
    t.tm_mon = d.month - 1;
    t.tm_mday = d.day;
    t.tm_hour = 12;
    return long(timegm(&t) / 86400);
}

std::string isoDate(const Date& d) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
    return text;
}

bool readWhole(const std::string& path, std::string& bytes, int& error) {
    const int fd = openRegularFileForReading(path, nullptr);
    if (fd < 0) {
        error = errno;
        return false;
    }
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            error = errno;
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        bytes.append(buffer, std::size_t(n));
    }
    ::close(fd);
    return true;
}

WriteResult failure(int error, const std::string& what) {
    WriteResult r;
    r.status = error == ENOSPC || error == EDQUOT || error == EFBIG  ? WriteStatus::DiskFull
               : error == EACCES || error == EPERM || error == EROFS ? WriteStatus::ReadOnly
                                                                     : WriteStatus::Failed;
    r.error = error;
    r.message = what + ": " + std::strerror(error);
    return r;
}

}  // namespace

std::string backupFolderFor(const std::string& sheetPath) {
    const std::string parent = parentDirectory(resolvePath(absolutePath(sheetPath)));
    return (parent == "/" ? "" : parent) + "/backups";
}

std::vector<Backup> listBackups(const std::string& sheetPath) {
    std::string stem, ext;
    splitName(resolvePath(absolutePath(sheetPath)), stem, ext);
    const std::string folder = backupFolderFor(sheetPath);
    std::vector<Backup> found;
    for (const auto& f : findFiles(folder + "/*", SearchKind::Files)) {
        const std::string& name = f.name;
        if (name.size() != stem.size() + 1 + 19 + ext.size() ||
            name.compare(0, stem.size() + 1, stem + ".") != 0 ||
            name.compare(name.size() - ext.size(), ext.size(), ext) != 0)
            continue;
        Backup b;
        if (!parseStamp(name.substr(stem.size() + 1, 19), b)) continue;
        b.path = folder + "/" + name;
        found.push_back(std::move(b));
    }
    std::sort(found.begin(), found.end(),
              [](const Backup& a, const Backup& b) { return a.stamp > b.stamp; });
    return found;
}

BackupResult backUpBeforeSave(const std::string& sheetPath, const Date& day,
                              const std::string& clock, int keep, int keepDays) {
    BackupResult result;
    const std::string path = resolvePath(absolutePath(sheetPath));
    if (!fileExists(path)) return result;
    std::vector<Backup> backups = listBackups(path);
    const std::string today = isoDate(day);
    for (const Backup& b : backups)
        if (b.stamp.compare(0, 10, today) == 0) return result;

    std::string bytes;
    int error = 0;
    if (!readWhole(path, bytes, error)) {
        result.written = failure(error, "Could not read " + path);
        return result;
    }
    const std::string folder = backupFolderFor(path);
    if (!isDirectory(folder)) {
        if (int made = makeDirectory(folder); made != 0 && !isDirectory(folder)) {
            result.written = failure(made, "Could not make the folder " + folder);
            if (made == EEXIST)
                result.written.message = folder + " is a file, not a folder for backups";
            return result;
        }
    }
    std::string stem, ext;
    splitName(path, stem, ext);
    const std::string name = folder + "/" + stem + "." + today + "_" + clock + ext;
    result.written = writeFileAtomically(name, bytes);
    if (!result.written.ok()) return result;
    result.made = true;

    backups = listBackups(path);
    const long now = dayNumber(day);
    for (std::size_t i = std::size_t(std::max(keep, 0)); i < backups.size(); ++i) {
        if (now - dayNumber(backups[i].date) <= keepDays) continue;
        if (::unlink(backups[i].path.c_str()) != 0) result.notRemoved.push_back(backups[i].path);
    }
    return result;
}

std::string timeOfDayNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%H-%M-%S", &local);
    return text;
}

}  // namespace platform
