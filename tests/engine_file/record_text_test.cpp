/*
 * Checks that record fields survive being escaped, joined by tabs and split again, and that the
 * checksum gives known values.
 */
#include "engine/model/record_text.h"

#include <gtest/gtest.h>

#include "engine/file/crc32.h"

namespace engine::records {
namespace {

TEST(RecordText, EscapesRoundTrip) {
    // The last but one field holds a real backslash and a t, which must not come back as a tab.
    const std::vector<std::string> fields = {"",     "plain",       "tab\there",     "line\nfeed",
                                             "cr\r", "back\\slash", "\\t literally", "é ünïcode"};
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i) line += '\t';
        appendEscaped(line, fields[i]);
    }
    EXPECT_EQ(line.find('\n'), std::string::npos);
    std::vector<std::string> back;
    ASSERT_TRUE(split(line, back));
    EXPECT_EQ(back, fields);
}

TEST(RecordText, RefusesUnknownEscapes) {
    std::vector<std::string> fields;
    // An unknown letter after a backslash, or none, fails the split.
    EXPECT_FALSE(split("a\\x", fields));
    EXPECT_FALSE(split("ends in \\", fields));
}

TEST(Crc32, KnownValues) {
    EXPECT_EQ(crc32(""), 0u);
    EXPECT_EQ(crc32("123456789"), 0xCBF43926u);
    // Passing the checksum of the first part continues it, so pieces give the same result as the
    // whole.
    EXPECT_EQ(crc32("456789", crc32("123")), 0xCBF43926u);
}

}  // namespace
}  // namespace engine::records
