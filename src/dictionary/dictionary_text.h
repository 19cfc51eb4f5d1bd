#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The text of the code dictionary: a free header of 50 characters, then
// sections that start with a line "[code]" and hold one keyword a line.
// Lines end in CR LF. Searches are case-blind (ASCII) and never look into
// the header.
namespace dictionary {

inline constexpr std::size_t kHeaderLength = 50;
inline constexpr std::ptrdiff_t kNotFound = -1;

// The offset of the first match of `word` at or after `from` (never before
// the header's end), or kNotFound. A whole-word match has no ASCII letter or
// digit right before or after it. An empty word never matches.
std::ptrdiff_t findWord(std::string_view text, std::string_view word, std::size_t from,
                        bool wholeWord = true);

// The code of the section a match at `offset` lies in: the text between the
// nearest "[" at or before it and the "]" after that "[". Empty when no
// section starts above the match or the brackets are not on one line.
std::string codeAt(std::string_view text, std::size_t offset);

// The codes of every whole-word match of `word`, in file order (a code
// twice when the word stands twice in its section; matches above the
// first section give none).
std::vector<std::string> matchCodes(std::string_view text, std::string_view word);

// The lookup of a description: its first word, in description order, that
// stands as a whole word in the dictionary, and the codes of that word's
// matches. Words end at a blank or a tab; punctuation belongs to the word.
struct Lookup {
    std::string keyword;             // empty when no word matched
    std::vector<std::string> codes;  // file order; the first is the suggestion
};
Lookup lookUpDescription(std::string_view text, const std::string& description);

// Why a keyword cannot be added ("" when it can): a bracket or a line
// break in it would move the keywords below it into another section.
std::string keywordProblem(std::string_view keyword);

// Adds `keyword` as the first line under the line "[code]" (case-blind); a
// dictionary without that section gets it appended at its end. The rest of
// the text stays byte for byte.
void addKeyword(std::string& text, std::string_view code, std::string_view keyword);

}  // namespace dictionary
