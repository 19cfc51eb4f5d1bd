// The Seek scan's comparison along one cell's text.
#include "commands/seek_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ReplaceCase {
    const char* text;
    const char* search;
    const char* replacement;
    bool caseSensitive;
    bool wholeWord;
    const char* result;
};

// The scan resumes right after each replacement: never before the text's
// start, never over the text just put in.
TEST(SeekText, ReplaceAllResumesAfterEachReplacement) {
    const ReplaceCase cases[] = {
        {"aaa", "aa", "ba", false, false, "baa"},
        {"abc", "abc", "", false, false, ""},
        {"xabcabc", "abc", "", false, false, "x"},
        {"banana", "a", "o", false, false, "bonono"},
        {"cat and Cat", "cat", "bobcat", false, false, "bobcat and bobcat"},
        {"cat and Cat", "cat", "bobcat", true, false, "bobcat and Cat"},
        {"ABC abc", "abc", "x", false, false, "x x"},
        {"Rent Rental rent", "rent", "lease", false, true, "lease Rental lease"},
        {"rent,rent.", "rent", "x", false, true, "x,x."},
        {"Café Rent", "rent", "x", false, false, "Café x"},
        {"none here", "zzz", "x", false, false, "none here"},
    };
    for (const auto& c : cases) {
        const seek::Pattern pattern(c.search, c.caseSensitive, c.wholeWord);
        bool found = false;
        EXPECT_EQ(seek::replaceAll(pattern, c.text, c.replacement, found), c.result)
            << c.text << " / " << c.search;
    }
}

TEST(SeekText, FoundTellsTheLastComparison) {
    const seek::Pattern pattern("ab", false, false);
    bool found = false;
    EXPECT_EQ(pattern.next("xab", 0, found), 1);
    EXPECT_TRUE(found);
    // "a" is a candidate that does not match: the last comparison failed
    EXPECT_EQ(pattern.next("ab a", 1, found), -1);
    EXPECT_FALSE(found);
    found = true;
    EXPECT_EQ(pattern.next("xyz", 0, found), -1);
    EXPECT_TRUE(found);  // no candidate, no comparison
}

TEST(SeekText, LowerCopyKeepsEveryPosition) {
    const std::string text = "ÄBC Straße RENT";
    const std::string lower = seek::lowerCopy(text);
    EXPECT_EQ(lower.size(), text.size());
    EXPECT_EQ(lower, "Äbc straße rent");
}

}  // namespace
