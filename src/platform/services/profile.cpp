#include "platform/services/profile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "platform/services/atomic_file.h"
#include "platform/services/paths.h"
#include "platform/services/text_case.h"

namespace platform {
namespace {

struct Line {
    std::string text;  // without its line end
    std::string end;   // "\n", "\r\n" or "" for a last line without one
};

std::string_view trim(std::string_view s) {
    size_t b = s.find_first_not_of(" \t");
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

// The section name of a "[name]" line.
std::optional<std::string> sectionOf(const std::string& text) {
    std::string_view t = trim(text);
    if (t.empty() || t[0] != '[') return std::nullopt;
    size_t close = t.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    return std::string(trim(t.substr(1, close - 1)));
}

struct KeyValue {
    std::string key;
    std::string value;
};

std::optional<KeyValue> keyValueOf(const std::string& text) {
    std::string_view t = trim(text);
    if (t.empty() || t[0] == ';' || t[0] == '[') return std::nullopt;
    size_t eq = t.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    std::string_view value = trim(t.substr(eq + 1));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return KeyValue{std::string(trim(t.substr(0, eq))), std::string(value)};
}

class ProfileFile {
public:
    explicit ProfileFile(std::string path) : path_(std::move(path)) {
        std::ifstream in(path_, std::ios::binary);
        if (!in) {
            // A file that exists but cannot be read is never overwritten.
            struct stat st;
            unreadable_ = stat(path_.c_str(), &st) == 0;
            return;
        }
        std::ostringstream all;
        all << in.rdbuf();
        const std::string bytes = all.str();
        size_t start = 0;
        while (start < bytes.size()) {
            size_t nl = bytes.find('\n', start);
            Line line;
            if (nl == std::string::npos) {
                line.text = bytes.substr(start);
                start = bytes.size();
            } else {
                line.text = bytes.substr(start, nl - start);
                line.end = "\n";
                if (!line.text.empty() && line.text.back() == '\r') {
                    line.text.pop_back();
                    line.end = "\r\n";
                }
                start = nl + 1;
            }
            lines_.push_back(std::move(line));
        }
    }

    // Index of the first "[section]" line matching `name`, or npos.
    size_t findSection(std::string_view name) const {
        for (size_t i = 0; i < lines_.size(); ++i) {
            auto s = sectionOf(lines_[i].text);
            if (s && equalsIgnoreCase(*s, trim(name))) return i;
        }
        return npos;
    }

    // One past the last line of the section whose header is at `header`.
    size_t sectionEnd(size_t header) const {
        size_t i = header + 1;
        while (i < lines_.size() && !sectionOf(lines_[i].text)) ++i;
        return i;
    }

    size_t findKey(size_t header, std::string_view key) const {
        for (size_t i = header + 1, end = sectionEnd(header); i < end; ++i) {
            auto kv = keyValueOf(lines_[i].text);
            if (kv && equalsIgnoreCase(kv->key, trim(key))) return i;
        }
        return npos;
    }

    std::optional<std::string> value(std::string_view section, std::string_view key) const {
        size_t header = findSection(section);
        if (header == npos) return std::nullopt;
        size_t at = findKey(header, key);
        if (at == npos) return std::nullopt;
        return keyValueOf(lines_[at].text)->value;
    }

    std::vector<std::string> sectionNames() const {
        std::vector<std::string> names;
        for (const Line& l : lines_)
            if (auto s = sectionOf(l.text)) names.push_back(*s);
        return names;
    }

    std::vector<std::string> keyNames(std::string_view section) const {
        std::vector<std::string> names;
        size_t header = findSection(section);
        if (header == npos) return names;
        for (size_t i = header + 1, end = sectionEnd(header); i < end; ++i)
            if (auto kv = keyValueOf(lines_[i].text)) names.push_back(kv->key);
        return names;
    }

    // Returns false when there was nothing to change.
    bool set(std::string_view section, std::string_view key, std::string_view value) {
        const std::string text = std::string(trim(key)) + "=" + std::string(value);
        size_t header = findSection(section);
        if (header == npos) {
            if (!lines_.empty()) {
                if (lines_.back().end.empty()) lines_.back().end = lineEnd();
                if (!trim(lines_.back().text).empty()) lines_.push_back({"", lineEnd()});
            }
            lines_.push_back({"[" + std::string(trim(section)) + "]", lineEnd()});
            lines_.push_back({text, lineEnd()});
            return true;
        }
        size_t at = findKey(header, key);
        if (at != npos) {
            // Keep the key's own spelling.
            std::string existing = keyValueOf(lines_[at].text)->key + "=" + std::string(value);
            if (lines_[at].text == existing) return false;
            lines_[at].text = existing;
            return true;
        }
        size_t insertAt = header + 1;
        for (size_t i = header + 1, end = sectionEnd(header); i < end; ++i)
            if (!trim(lines_[i].text).empty()) insertAt = i + 1;
        if (lines_[insertAt - 1].end.empty()) lines_[insertAt - 1].end = lineEnd();
        lines_.insert(lines_.begin() + insertAt, Line{text, lineEnd()});
        return true;
    }

    bool removeKey(std::string_view section, std::string_view key) {
        size_t header = findSection(section);
        if (header == npos) return false;
        size_t at = findKey(header, key);
        if (at == npos) return false;
        lines_.erase(lines_.begin() + at);
        return true;
    }

    bool removeSection(std::string_view section) {
        size_t header = findSection(section);
        if (header == npos) return false;
        lines_.erase(lines_.begin() + header, lines_.begin() + sectionEnd(header));
        return true;
    }

    bool save() const {
        if (unreadable_) return false;
        std::string bytes;
        for (const Line& l : lines_) bytes += l.text + l.end;
        if (!makeParentDirectories()) return false;
        return writeFileAtomically(path_, bytes).ok();
    }

    static constexpr size_t npos = static_cast<size_t>(-1);

private:
    // New lines follow the file's own line ends.
    std::string lineEnd() const {
        for (const Line& l : lines_)
            if (!l.end.empty()) return l.end;
        return "\n";
    }

    bool makeParentDirectories() const {
        std::string dir = parentDirectory(path_);
        struct stat st;
        if (stat(dir.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
        std::string partial = dir[0] == '/' ? "" : ".";
        for (const std::string& part : splitPath(dir)) {
            partial += "/" + part;
            if (mkdir(partial.c_str(), 0777) != 0 && errno != EEXIST) return false;
        }
        return true;
    }

    std::string path_;
    std::vector<Line> lines_;
    bool unreadable_ = false;
};

int copyOut(const std::string& text, char* buffer, int size) {
    if (!buffer || size <= 0) return 0;
    size_t n = std::min(text.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

// Names each ended by NUL, the list by a further NUL, cut to `size`.
int copyList(const std::vector<std::string>& names, char* buffer, int size) {
    if (!buffer || size <= 0) return 0;
    if (size == 1) {
        buffer[0] = '\0';
        return 0;
    }
    std::string list;
    for (const std::string& n : names) list += n + '\0';
    size_t n = std::min(list.size(), static_cast<size_t>(size - 2));
    std::memcpy(buffer, list.data(), n);
    buffer[n] = '\0';
    buffer[n + 1] = '\0';
    return static_cast<int>(n);
}

// A value may not end its line: anything from a line break on is dropped.
std::string_view oneLine(const char* value) {
    std::string_view v(value);
    return v.substr(0, v.find_first_of("\r\n"));
}

}  // namespace

std::string settingsFilePath() {
    if (const char* ini = std::getenv("VELM_INI"); ini && *ini) return ini;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        return std::string(xdg) + "/velm/VELM.ini";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.config/velm/VELM.ini";
}

std::string profileFilePath(std::string_view programName) {
    if (equalsIgnoreCase(hostPath(programName), "c:/windows/velm.ini")) return settingsFilePath();
    return resolvePath(programName);
}

int GetPrivateProfileString(const char* section, const char* key, const char* defaultValue,
                            char* buffer, int size, const char* fileName) {
    ProfileFile file(profileFilePath(fileName ? fileName : ""));
    if (!section) return copyList(file.sectionNames(), buffer, size);
    if (!key) return copyList(file.keyNames(section), buffer, size);
    std::optional<std::string> value = file.value(section, key);
    return copyOut(value ? *value : std::string(defaultValue ? defaultValue : ""), buffer, size);
}

int GetPrivateProfileInt(const char* section, const char* key, int defaultValue,
                         const char* fileName) {
    if (!section || !key) return defaultValue;
    ProfileFile file(profileFilePath(fileName ? fileName : ""));
    std::optional<std::string> value = file.value(section, key);
    if (!value) return defaultValue;
    return static_cast<int>(std::strtol(value->c_str(), nullptr, 10));
}

int WritePrivateProfileString(const char* section, const char* key, const char* value,
                              const char* fileName) {
    if (!section || !fileName) return 0;
    ProfileFile file(profileFilePath(fileName));
    bool changed = !key ? file.removeSection(section)
                   : !value ? file.removeKey(section, key)
                            : file.set(section, key, oneLine(value));
    if (!changed) return 1;
    return file.save() ? 1 : 0;
}

}  // namespace platform
