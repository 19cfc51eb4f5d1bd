/*
 * Checks how JARemoveFirstWord splits text into a first word and a rest, and how JAExtractNumber
 * filters text down to a number. Both write into char arrays of the caller and must stay within
 * them, though the calls pass no size. Tables hold the ordinary cases, and separate checks use
 * very small buffers.
 */
#include "util/j_func.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform_core/test_host.h"

namespace {

// Records message boxes and answers each with OK.
struct BoxHost : TestHost {
    BoxHost() { defaultAnswer = platform::IDOK; }
};

// One call and what it must leave behind. With `separators` 0 "12/31/95" stays whole; with 1 it is
// split at the first slash. `reported` tells whether a message box is expected.
struct Split {
    std::uint16_t separators;
    const char* text;
    const char* word;
    const char* rest;
    bool reported;
};

TEST(RemoveFirstWord, SplitsAsTheTableSays) {
    // A run of separators is skipped as one: after "Total" the comma, the blank and the bracket
    // all go, and the rest starts at "last". Later ones stay in the rest untouched.
    const Split cases[] = {
        {0, "office rent 12", "office", "rent 12", false},
        {0, "rent", "rent", "", false},
        {0, "a  b", "a", "b", false},
        {0, "12/31/95", "12/31/95", "", false},
        {0, "fee\t\x01 x", "fee", "x", false},
        {1, "12/31/95", "12", "31/95", false},
        {1, "31/95", "31", "95", false},
        {1, "5.5", "5", "5", false},
        {1, "3 -7", "3", "7", false},
        {1, "12-", "12", "", false},
        {1, "Total, (last: 3)", "Total", "last: 3)", false},
        {0, "", "", "", true},
        {0, " lead", "", "lead", true},
        {0, "\xE9t\xE9 x", "\xE9t\xE9", "x", true},  // Latin-1 byte first
        // A UTF-8 letter is a letter: no report, and it starts the rest.
        {0,
         "\xC3\x89"
         "cole fees",
         "\xC3\x89"
         "cole",
         "fees", false},
        {0, "oil \xC3\x96l", "oil", "\xC3\x96l", false},
        {1, "x -\xC3\x96l", "x", "\xC3\x96l", false},
    };
    for (const Split& c : cases) {
        // A new host for each case, so the boxes counted below come from this call alone.
        BoxHost host;
        // Filled beforehand, so an output the call fails to write is noticed, above all where an
        // empty string is expected.
        char word[255] = "junk", rest[255] = "junk";
        JARemoveFirstWord(word, rest, c.text, c.separators);
        EXPECT_STREQ(word, c.word) << c.text;
        EXPECT_STREQ(rest, c.rest) << c.text;
        // ASSERT rather than EXPECT, because the lines below read the first box and must not run
        // when there is none.
        ASSERT_EQ(host.messageBoxes.size(), c.reported ? 1u : 0u) << c.text;
        if (c.reported) {
            EXPECT_EQ(host.messageBoxes[0].text, "A character needs to be at the start of a line");
            EXPECT_EQ(host.messageBoxes[0].caption, "APP_API - Read Error!");
            EXPECT_EQ(host.messageBoxes[0].icon, platform::MessageBoxIcon::Error);
        }
    }
}

TEST(RemoveFirstWord, OutputsAreCutToTheirBuffers) {
    BoxHost host;
    char word[4], rest[5];
    // With no null byte in the buffers, a missing terminator cannot go unnoticed. Four bytes hold
    // "abc" and its null, five hold "ijkl".
    std::memset(word, 'x', sizeof word);
    std::memset(rest, 'x', sizeof rest);
    JARemoveFirstWord(word, rest, "abcdefgh ijklmnop", 0);
    EXPECT_STREQ(word, "abc");
    EXPECT_STREQ(rest, "ijkl");
}

TEST(ExtractNumber, KeepsWhatCanBelongToANumber) {
    // Digits are kept, with the first point, the first E of either case and the first two signs:
    // "1-2-3-4" loses its third minus, and "Fee 12" keeps one e.
    const std::pair<const char*, const char*> cases[] = {
        {"$1,234.50", "1234.50"}, {"-12.5%", "-12.5"},      {"(45)", "45"},
        {"1.2.3", "1.23"},        {"12-31-95", "12-31-95"}, {"1-2-3-4", "1-2-34"},
        {"Fee 12", "e12"},        {"+-+3", "+-3"},          {"", ""},
        {"1E5e3", "1E53"},
    };
    for (const auto& [text, expected] : cases) {
        char number[255] = "junk";
        JAExtractNumber(number, text);
        EXPECT_STREQ(number, expected) << text;
    }
    // Three bytes leave room for two digits and the null.
    char small[3];
    JAExtractNumber(small, "12345");
    EXPECT_STREQ(small, "12");
}

}  // namespace
