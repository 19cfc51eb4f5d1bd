#include "dictionary/dictionary_store.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "dictionary/dictionary_file.h"
#include "dictionary/dictionary_text.h"
#include "platform/services/atomic_file.h"
#include "platform/services/file_system.h"

namespace dictionary {

namespace {

SaveResult written(const std::string& path, const platform::WriteResult& w) {
    SaveResult r;
    r.ok = w.ok();
    r.path = path;
    if (!r.ok) r.message = "The keyword could not be added to " + path + ": " + w.message;
    return r;
}

// Makes `dir` and the folders above it that are missing; 0 or the errno.
int makeFolders(const std::string& dir) {
    if (dir.empty() || platform::isDirectory(dir)) return 0;
    size_t slash = dir.find_last_of('/');
    if (slash != std::string::npos && slash > 0)
        if (int error = makeFolders(dir.substr(0, slash))) return error;
    int error = platform::makeDirectory(dir);
    return error == EEXIST ? 0 : error;
}

}  // namespace

std::string userDictionaryPath() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::string(data) + "/velm/VELM.DIC";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/velm/VELM.DIC";
}

std::string dictionaryPath(const std::string& appDir) {
    std::string own = userDictionaryPath();
    return platform::fileExists(own) ? own : appDir + "/VELM.DIC";
}

SaveResult saveDictionary(const std::string& appDir, const std::string& text) {
    std::string own = userDictionaryPath();
    if (!platform::fileExists(own)) {
        std::string shipped = appDir + "/VELM.DIC";
        platform::WriteResult w = platform::writeFileAtomically(shipped, text);
        if (w.status != platform::WriteStatus::ReadOnly) return written(shipped, w);
        std::string folder = own.substr(0, own.find_last_of('/'));
        if (int error = makeFolders(folder)) {
            SaveResult r;
            r.path = own;
            r.message = "The keyword could not be added: " + shipped +
                        " may not be written, and the folder " + folder +
                        " for your own dictionary cannot be made: " + std::strerror(error);
            return r;
        }
    }
    return written(own, platform::writeFileAtomically(own, text));
}

SaveResult addToDictionary(const std::string& appDir, std::string& text, std::string_view code,
                           std::string_view keyword) {
    SaveResult r;
    if (code.empty()) r.message += "Code has not been selected.  ";
    if (keyword.empty())
        r.message += "Keyword is absent.  ";
    else
        r.message += keywordProblem(keyword);
    if (!r.message.empty()) {
        r.refused = true;
        return r;
    }
    addKeyword(text, code, keyword);
    return saveDictionary(appDir, text);
}

SaveResult addToDictionary(const std::string& appDir, std::string_view code,
                           std::string_view keyword) {
    std::string path = dictionaryPath(appDir);
    ReadResult read = readDictionary(path);
    if (read.status != ReadStatus::Ok) {
        SaveResult r;
        r.path = path;
        r.message = read.message;
        return r;
    }
    return addToDictionary(appDir, read.text, code, keyword);
}

}  // namespace dictionary
