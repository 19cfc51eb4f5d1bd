#include "dictionary/dictionary_text.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "util/j_func.h"

namespace dictionary {

namespace {

bool wordCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 && static_cast<unsigned char>(c) < 128;
}

// ASCII only: the dictionary's searches leave other bytes as they are.
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The offsets of `text` that hold a character in either case, in order:
// each case's next place is looked for only when the last one is passed.
class EitherCase {
  public:
    EitherCase(std::string_view text, char c) : text_(text), lower_(lower(c)), upper_(upper(c)) {}

    std::size_t next(std::size_t from) {
        if (!started_ || lowerAt_ < from) lowerAt_ = find(lower_, from);
        if (upper_ != lower_ && (!started_ || upperAt_ < from)) upperAt_ = find(upper_, from);
        started_ = true;
        return std::min(lowerAt_, upperAt_);
    }

  private:
    std::size_t find(char c, std::size_t from) const {
        if (from >= text_.size()) return std::string_view::npos;
        const void* at = std::memchr(text_.data() + from, c, text_.size() - from);
        return at ? static_cast<std::size_t>(static_cast<const char*>(at) - text_.data())
                  : std::string_view::npos;
    }

    std::string_view text_;
    char lower_, upper_;
    std::size_t lowerAt_ = std::string_view::npos, upperAt_ = std::string_view::npos;
    bool started_ = false;
};

bool matchesAt(std::string_view text, std::size_t at, std::string_view word) {
    for (std::size_t i = 0; i < word.size(); ++i)
        if (lower(text[at + i]) != lower(word[i])) return false;
    return true;
}

}  // namespace

std::ptrdiff_t findWord(std::string_view text, std::string_view word, std::size_t from,
                        bool wholeWord) {
    if (word.empty() || text.size() < word.size()) return kNotFound;
    if (from < kHeaderLength) from = kHeaderLength;
    EitherCase first(text, word[0]);
    for (std::size_t at = first.next(from);
         at != std::string_view::npos && at + word.size() <= text.size(); at = first.next(at + 1)) {
        if (!matchesAt(text, at, word)) continue;
        if (wholeWord &&
            ((at > 0 && wordCharacter(text[at - 1])) ||
             (at + word.size() < text.size() && wordCharacter(text[at + word.size()]))))
            continue;
        return static_cast<std::ptrdiff_t>(at);
    }
    return kNotFound;
}

std::string codeAt(std::string_view text, std::size_t offset) {
    if (offset >= text.size() || offset < kHeaderLength) return {};
    std::size_t open = text.rfind('[', offset);
    if (open == std::string_view::npos || open < kHeaderLength) return {};
    std::size_t close = text.find(']', open);
    if (close == std::string_view::npos) return {};
    std::string_view code = text.substr(open + 1, close - open - 1);
    if (code.find_first_of("\r\n") != std::string_view::npos) return {};
    return std::string(code);
}

std::vector<std::string> matchCodes(std::string_view text, std::string_view word) {
    std::vector<std::string> codes;
    for (std::ptrdiff_t at = findWord(text, word, kHeaderLength); at != kNotFound;
         at = findWord(text, word, static_cast<std::size_t>(at) + 1)) {
        std::string code = codeAt(text, static_cast<std::size_t>(at));
        if (!code.empty()) codes.push_back(std::move(code));
    }
    return codes;
}

Lookup lookUpDescription(std::string_view text, const std::string& description) {
    std::string remaining = description;
    char word[256], rest[256];
    while (true) {
        JARemoveFirstWord(word, rest, remaining.c_str(), 0);
        if (findWord(text, word, kHeaderLength) != kNotFound) return {word, matchCodes(text, word)};
        if (!rest[0]) return {};
        remaining = rest;
    }
}

std::string keywordProblem(std::string_view keyword) {
    if (keyword.find_first_of("[]\r\n") != std::string_view::npos)
        return "A keyword may not hold \"[\", \"]\" or a line break.  ";
    return {};
}

void addKeyword(std::string& text, std::string_view code, std::string_view keyword) {
    const std::string header = "[" + std::string(code) + "]";
    std::size_t line = text.find('\n', kHeaderLength - 1);  // lines that start past the header
    while (line != std::string::npos) {
        std::size_t start = line + 1;
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) end = text.size();
        if (end - start == header.size() && matchesAt(text, start, header)) {
            text.insert(end, "\r\n" + std::string(keyword));
            return;
        }
        line = text.find('\n', start);
    }
    if (!text.empty() && text.back() != '\n') text += "\r\n";
    text += header + "\r\n" + std::string(keyword) + "\r\n";
}

}  // namespace dictionary
