#include "platform/services/file_search.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

#include "platform/services/paths.h"
#include "platform/services/text_case.h"

namespace platform {
namespace {

bool matchLower(std::string_view p, std::string_view n) {
    // Iterative match with one backtrack point for the last '*'.
    size_t pi = 0, ni = 0, starP = std::string_view::npos, starN = 0;
    while (ni < n.size()) {
        if (pi < p.size() && (p[pi] == '?' || p[pi] == n[ni])) {
            ++pi;
            ++ni;
        } else if (pi < p.size() && p[pi] == '*') {
            starP = pi++;
            starN = ni;
        } else if (starP != std::string_view::npos) {
            pi = starP + 1;
            ni = ++starN;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi] == '*') ++pi;
    return pi == p.size();
}

}  // namespace

bool wildcardMatch(std::string_view pattern, std::string_view name) {
    if (pattern == "*.*") return true;
    return matchLower(lowerCase(pattern), lowerCase(name));
}

std::vector<FoundFile> findFiles(std::string_view pattern, SearchKind kind) {
    std::vector<FoundFile> results;
    std::string host = hostPath(pattern);
    size_t slash = host.rfind('/');
    std::string namePattern = slash == std::string::npos ? host : host.substr(slash + 1);
    std::string dir = ".";
    if (slash == 0)
        dir = "/";
    else if (slash != std::string::npos)
        dir = resolvePath(host.substr(0, slash));
    if (namePattern.empty()) namePattern = "*";

    DIR* d = opendir(dir.c_str());
    if (!d) return results;
    while (dirent* e = readdir(d)) {
        std::string name = e->d_name;
        if (name == ".") continue;
        if (name == ".." && (kind != SearchKind::Folders || dir == "/")) continue;
        if (name != ".." && !wildcardMatch(namePattern, name)) continue;
        FoundFile f;
        f.name = name;
        f.path = (dir == "/" ? "" : dir) + "/" + name;
        struct stat st;
        if (stat(f.path.c_str(), &st) != 0) continue;  // a dangling link
        f.isDirectory = S_ISDIR(st.st_mode);
        if (kind == SearchKind::Files && !S_ISREG(st.st_mode)) continue;
        if (kind == SearchKind::Folders && !f.isDirectory) continue;
        f.readOnly = (st.st_mode & 0222) == 0;
        f.size = static_cast<std::uintmax_t>(st.st_size);
        results.push_back(std::move(f));
    }
    closedir(d);
    std::sort(results.begin(), results.end(),
              [](const FoundFile& a, const FoundFile& b) { return a.name < b.name; });
    return results;
}

bool FileSearch::first(std::string_view pattern, SearchKind kind) {
    results_ = findFiles(pattern, kind);
    index_ = 0;
    return !results_.empty();
}

const FoundFile& FileSearch::found() const {
    static const FoundFile none;
    return index_ < results_.size() ? results_[index_] : none;
}

bool FileSearch::next() {
    if (index_ + 1 >= results_.size()) return false;
    ++index_;
    return true;
}

}  // namespace platform
