#include "platform/services/paths.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <mutex>
#include <unordered_map>

#include "platform/services/file_system.h"
#include "platform/services/text_case.h"

namespace platform {
namespace {

bool exists(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

// The entry of `dir` that equals `name` case-blind, or "" when there is none.
std::string scanCaseBlind(const std::string& dir, const std::string& name) {
    DIR* d = opendir(dir.empty() ? "/" : dir.c_str());
    if (!d) return {};
    std::vector<std::string> matches;
    const std::string wanted = lowerCase(name);
    while (dirent* e = readdir(d)) {
        std::string entry = e->d_name;
        if (entry != "." && entry != ".." && lowerCase(entry) == wanted)
            matches.push_back(std::move(entry));
    }
    closedir(d);
    if (matches.empty()) return {};
    return *std::min_element(matches.begin(), matches.end());
}

// scanCaseBlind with its answers kept: a folder is read again only when the
// entry found before is gone or nothing was found, so opening the files of
// one folder by lower-cased names reads that folder once, not once a file.
std::string findCaseBlind(const std::string& dir, const std::string& name) {
    static std::mutex lock;
    static std::unordered_map<std::string, std::string> found;  // dir + '/' + lower-cased name
    constexpr size_t kMaxKept = 512;
    const std::string key = dir + "/" + lowerCase(name);
    {
        std::lock_guard<std::mutex> guard(lock);
        auto kept = found.find(key);
        if (kept != found.end() && exists(dir + "/" + kept->second)) return kept->second;
    }
    std::string match = scanCaseBlind(dir, name);
    std::lock_guard<std::mutex> guard(lock);
    if (match.empty()) {
        found.erase(key);
    } else {
        if (found.size() >= kMaxKept) found.clear();
        found[key] = match;
    }
    return match;
}

}  // namespace

bool isPathSeparator(char c) {
    return c == '/' || c == '\\';
}

std::vector<std::string> splitPath(std::string_view path) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || isPathSeparator(path[i])) {
            if (i > start) parts.emplace_back(path.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

std::string hostPath(std::string_view path) {
    std::string out(path);
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}

std::string resolvePath(std::string_view path) {
    std::string given = hostPath(path);
    if (given.empty() || exists(given)) return given;

    const bool absolute = given[0] == '/';
    std::string resolved = absolute ? "" : ".";
    std::string shown;  // what is returned, without a leading "./"
    bool lookingUp = true;
    for (const std::string& part : splitPath(given)) {
        std::string next = part;
        if (lookingUp && part != "." && part != "..") {
            std::string candidate = resolved + "/" + part;
            if (!exists(candidate)) {
                std::string match = findCaseBlind(resolved, part);
                if (match.empty())
                    lookingUp = false;
                else
                    next = match;
            }
        }
        resolved += "/" + next;
        shown += (shown.empty() && !absolute) ? next : "/" + next;
    }
    if (given.size() > 1 && given.back() == '/') shown += '/';
    return shown.empty() ? given : shown;
}

std::string absolutePath(std::string_view path) {
    if (path.empty() || isPathSeparator(path[0])) return std::string(path);
    std::vector<std::string> parts = splitPath(currentDirectory());
    for (std::string& part : splitPath(path)) {
        if (part == ".") continue;
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
            continue;
        }
        parts.push_back(std::move(part));
    }
    std::string out;
    for (const std::string& part : parts) out += "/" + part;
    return out.empty() ? "/" : out;
}

std::string parentDirectory(std::string_view path) {
    std::string p = hostPath(path);
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    size_t slash = p.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return p.substr(0, slash);
}

std::string lastComponent(std::string_view path) {
    std::vector<std::string> parts = splitPath(path);
    return parts.empty() ? std::string() : parts.back();
}

}  // namespace platform
