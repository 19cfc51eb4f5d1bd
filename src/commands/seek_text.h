#pragma once

#include <string>

// Comparing one cell's text with the search text, as the Seek scan walks it.
namespace seek {

// A byte-wise lower-cased copy (ASCII letters only), so positions in the
// copy are positions in the text.
std::string lowerCopy(const std::string& text);

class Pattern {
  public:
    Pattern(std::string search, bool caseSensitive, bool wholeWord);

    // The text compared with the pattern: `text` itself or its lower-cased copy.
    std::string compared(const std::string& text) const;
    // The first position from `pos` on where the pattern matches `compared`,
    // or -1. Each candidate (a position holding the pattern's first
    // character) sets `found` to whether it matched, so `found` tells the
    // outcome of the last comparison made.
    int next(const std::string& compared, int pos, bool& found) const;
    int size() const { return int(pattern_.size()); }

  private:
    bool matchesAt(const std::string& compared, int pos) const;
    std::string pattern_;
    bool caseSensitive_;
    bool wholeWord_;
};

// Every match of `pattern` in `text` replaced, resuming right after each
// replacement; `found` as Pattern::next leaves it.
std::string replaceAll(const Pattern& pattern, const std::string& text,
                       const std::string& replacement, bool& found);

}  // namespace seek
