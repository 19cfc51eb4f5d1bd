#pragma once

#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

// Case-blind matching of the ASCII words of entries and format codes
// ("general", "am/pm", month names).
namespace engine {

inline std::string asciiLower(std::string_view s) {
    std::string r(s);
    for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

// Whether `s` from `at` starts with `lowerWord` (written in lower case),
// case ignored.
inline bool startsWithLower(std::string_view s, std::size_t at, std::string_view lowerWord) {
    if (at > s.size() || s.size() - at < lowerWord.size()) return false;
    for (std::size_t i = 0; i < lowerWord.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(s[at + i])) != lowerWord[i]) return false;
    }
    return true;
}

inline bool equalsLower(std::string_view s, std::string_view lowerWord) {
    return s.size() == lowerWord.size() && startsWithLower(s, 0, lowerWord);
}

}  // namespace engine
