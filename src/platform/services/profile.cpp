#include "platform/services/profile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/services/atomic_file.h"
#include "platform/services/paths.h"
#include "platform/services/profile_reader.h"
#include "platform/services/text_case.h"

namespace platform {
namespace {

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

// Lookups on the lines of one profile file.
class ProfileText {
  public:
    explicit ProfileText(const ProfileLines& lines) : lines_(lines) {}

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
        for (const ProfileLine& l : lines_)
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

    static constexpr size_t npos = static_cast<size_t>(-1);

  private:
    const ProfileLines& lines_;
};

// Edits on a copy of the lines, saved as a whole new file.
class ProfileEdit {
  public:
    ProfileEdit(std::string path, const ProfileLines& lines)
        : path_(std::move(path)), lines_(lines) {}

    // Returns false when there was nothing to change.
    bool set(std::string_view section, std::string_view key, std::string_view value) {
        const std::string line = std::string(trim(key)) + "=" + std::string(value);
        size_t header = text().findSection(section);
        if (header == ProfileText::npos) {
            if (!lines_.empty()) {
                if (lines_.back().end.empty()) lines_.back().end = lineEnd();
                if (!trim(lines_.back().text).empty()) lines_.push_back({"", lineEnd()});
            }
            lines_.push_back({"[" + std::string(trim(section)) + "]", lineEnd()});
            lines_.push_back({line, lineEnd()});
            return true;
        }
        size_t at = text().findKey(header, key);
        if (at != ProfileText::npos) {
            // Keep the key's own spelling.
            std::string existing = keyValueOf(lines_[at].text)->key + "=" + std::string(value);
            if (lines_[at].text == existing) return false;
            lines_[at].text = existing;
            return true;
        }
        size_t insertAt = header + 1;
        for (size_t i = header + 1, end = text().sectionEnd(header); i < end; ++i)
            if (!trim(lines_[i].text).empty()) insertAt = i + 1;
        if (lines_[insertAt - 1].end.empty()) lines_[insertAt - 1].end = lineEnd();
        lines_.insert(lines_.begin() + insertAt, ProfileLine{line, lineEnd()});
        return true;
    }

    bool removeKey(std::string_view section, std::string_view key) {
        size_t header = text().findSection(section);
        if (header == ProfileText::npos) return false;
        size_t at = text().findKey(header, key);
        if (at == ProfileText::npos) return false;
        lines_.erase(lines_.begin() + at);
        return true;
    }

    bool removeSection(std::string_view section) {
        size_t header = text().findSection(section);
        if (header == ProfileText::npos) return false;
        lines_.erase(lines_.begin() + header, lines_.begin() + text().sectionEnd(header));
        return true;
    }

    // Empty on success, else what failed, for the user.
    std::string save() const {
        std::string bytes;
        for (const ProfileLine& l : lines_) bytes += l.text + l.end;
        std::string dir = parentDirectory(path_);
        if (int error = makeDirectories(dir))
            return "Could not save " + path_ + " (creating its folder " + dir +
                   "): " + std::strerror(error);
        WriteResult written = writeFileAtomically(path_, bytes);
        if (written.replaced) forgetProfile(path_);
        return written.message;
    }

  private:
    ProfileText text() const { return ProfileText(lines_); }

    // New lines follow the file's own line ends.
    std::string lineEnd() const {
        for (const ProfileLine& l : lines_)
            if (!l.end.empty()) return l.end;
        return "\n";
    }

    // 0, or the errno of the step that failed.
    static int makeDirectories(const std::string& dir) {
        struct stat st;
        if (stat(dir.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
        std::string partial = dir[0] == '/' ? "" : ".";
        for (const std::string& part : splitPath(dir)) {
            partial += "/" + part;
            if (mkdir(partial.c_str(), 0777) != 0 && errno != EEXIST) return errno;
        }
        return 0;
    }

    std::string path_;
    ProfileLines lines_;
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

thread_local std::string g_writeError;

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
    LoadedProfile loaded = loadProfile(profileFilePath(fileName ? fileName : ""));
    ProfileText file(*loaded.lines);
    if (!section) return copyList(file.sectionNames(), buffer, size);
    if (!key) return copyList(file.keyNames(section), buffer, size);
    std::optional<std::string> value = file.value(section, key);
    return copyOut(value ? *value : std::string(defaultValue ? defaultValue : ""), buffer, size);
}

int GetPrivateProfileInt(const char* section, const char* key, int defaultValue,
                         const char* fileName) {
    if (!section || !key) return defaultValue;
    LoadedProfile loaded = loadProfile(profileFilePath(fileName ? fileName : ""));
    std::optional<std::string> value = ProfileText(*loaded.lines).value(section, key);
    if (!value) return defaultValue;
    return static_cast<int>(std::strtol(value->c_str(), nullptr, 10));
}

int WritePrivateProfileString(const char* section, const char* key, const char* value,
                              const char* fileName) {
    g_writeError.clear();
    if (!section || !fileName) {
        g_writeError = "No section or file named for a settings change.";
        return 0;
    }
    const std::string path = profileFilePath(fileName);
    LoadedProfile loaded = loadProfile(path);
    // A file we could not read is never replaced by one without its content.
    if (!loaded.refusal.empty()) {
        g_writeError = "The settings file " + path + " is not changed: " + loaded.refusal + ".";
        return 0;
    }
    ProfileEdit file(path, *loaded.lines);
    bool changed = !key     ? file.removeSection(section)
                   : !value ? file.removeKey(section, key)
                            : file.set(section, key, oneLine(value));
    if (!changed) return 1;
    g_writeError = file.save();
    return g_writeError.empty() ? 1 : 0;
}

std::string profileWriteError() {
    return g_writeError;
}

}  // namespace platform
