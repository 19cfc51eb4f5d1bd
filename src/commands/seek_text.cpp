#include "commands/seek_text.h"

#include <cctype>

namespace seek {

namespace {

bool wordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 && static_cast<unsigned char>(c) < 128;
}

}  // namespace

std::string lowerCopy(const std::string& text) {
    std::string lower = text;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return lower;
}

Pattern::Pattern(std::string search, bool caseSensitive, bool wholeWord)
    : pattern_(caseSensitive ? std::move(search) : lowerCopy(search)),
      caseSensitive_(caseSensitive),
      wholeWord_(wholeWord) {}

std::string Pattern::compared(const std::string& text) const {
    return caseSensitive_ ? text : lowerCopy(text);
}

bool Pattern::matchesAt(const std::string& compared, int pos) const {
    if (compared.compare(size_t(pos), pattern_.size(), pattern_) != 0) return false;
    if (!wholeWord_) return true;
    const size_t end = size_t(pos) + pattern_.size();
    return (pos == 0 || !wordChar(compared[size_t(pos) - 1])) &&
           (end >= compared.size() || !wordChar(compared[end]));
}

int Pattern::next(const std::string& compared, int pos, bool& found) const {
    if (pattern_.empty()) return -1;
    for (int i = pos; i < int(compared.size()); ++i) {
        if (compared[size_t(i)] != pattern_[0]) continue;
        found = matchesAt(compared, i);
        if (found) return i;
    }
    return -1;
}

std::string replaceAll(const Pattern& pattern, const std::string& text,
                       const std::string& replacement, bool& found) {
    std::string result = text;
    std::string compared = pattern.compared(result);
    int pos = 0;
    for (int at; (at = pattern.next(compared, pos, found)) >= 0;) {
        result.replace(size_t(at), size_t(pattern.size()), replacement);
        compared = pattern.compared(result);
        pos = at + int(replacement.size());
    }
    return result;
}

}  // namespace seek
