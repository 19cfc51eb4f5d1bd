// A sheet file read ahead on another thread is taken by the read that
// follows only while the file is what was read; otherwise the read reads it.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/file/native/native_format.h"
#include "engine/file/native/sheet_read_ahead.h"
#include "engine/file/sheet_file.h"
#include "engine/model/clock.h"
#include "temp_dir.h"

namespace engine {
namespace {

std::string sheetFileWith(const char* a1, const char* b1) {
    Sheet s;
    s.setEntry(1, 1, a1);
    s.setEntry(1, 2, b1);
    return writeNative(s);
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string entryAfterRead(const std::string& path) {
    Sheet s;
    int16_t type = 0;
    EXPECT_EQ(readSheetFile(path, s, type), Ok);
    EXPECT_EQ(type, FileTypeNative);
    return s.entry(1, 1) + "|" + s.entry(1, 2);
}

TEST(ReadAhead, TheFollowingReadTakesItWhileTheFileIsUnchanged) {
    TempDir dir;
    const std::string jan = dir.file("01_1996.vts"), feb = dir.file("02_1996.vts");
    writeFile(jan, sheetFileWith("1/15/1996", "=2*21"));
    writeFile(feb, sheetFileWith("2/3/1996", "Rent"));

    readAhead(jan);
    EXPECT_EQ(entryAfterRead(jan), "1/15/1996|=2*21");

    readAhead(dir.file("01_1996.VTS"));  // the same file, spelled otherwise
    std::string bytes;
    ASSERT_EQ(readWholeFile(jan, bytes, nullptr), Ok);
    auto ahead = takeReadAhead(jan, bytes, currentYear());
    ASSERT_NE(ahead, nullptr);
    EXPECT_EQ(writeNative(ahead->sheet), bytes);
    EXPECT_EQ(takeReadAhead(jan, bytes, currentYear()), nullptr);  // taken once

    // Changed after it was read ahead, another file, another year: read anew.
    readAhead(jan);
    writeFile(jan, sheetFileWith("1/16/1996", "=2*22"));
    EXPECT_EQ(entryAfterRead(jan), "1/16/1996|=2*22");
    readAhead(jan);
    EXPECT_EQ(entryAfterRead(feb), "2/3/1996|Rent");
    ASSERT_EQ(readWholeFile(jan, bytes, nullptr), Ok);
    readAhead(jan);
    EXPECT_EQ(takeReadAhead(jan, bytes, currentYear() + 1), nullptr);
}

TEST(ReadAhead, WhatCannotBeReadAheadIsReadWhenAskedFor) {
    TempDir dir;
    const std::string clock = dir.file("clock.vts"), csv = dir.file("jan.csv");
    writeFile(clock, sheetFileWith("=NOW()", "x"));
    writeFile(csv, "1,2\n");
    std::string bytes;
    for (const std::string& path : {clock, csv}) {
        readAhead(path);
        ASSERT_EQ(readWholeFile(path, bytes, nullptr), Ok);
        EXPECT_EQ(takeReadAhead(path, bytes, currentYear()), nullptr) << path;
    }
    readAhead(dir.file("missing.vts"));
    Sheet s;
    int16_t type = 0;
    std::string detail;
    EXPECT_EQ(readSheetFile(dir.file("missing.vts"), s, type, &detail), ReadFailed);
    EXPECT_NE(detail.find("No such file"), std::string::npos) << detail;
    // Its read ahead is gone: it takes no room from those that follow.
    std::vector<std::string> next;
    for (std::size_t i = 0; i < readsAheadAtOnce(); ++i) {
        next.push_back(dir.file("next" + std::to_string(i) + ".vts"));
        writeFile(next.back(), sheetFileWith("1", "x"));
        readAhead(next.back());
    }
    for (const std::string& path : next) {
        ASSERT_EQ(readWholeFile(path, bytes, nullptr), Ok);
        EXPECT_NE(takeReadAhead(path, bytes, currentYear()), nullptr) << path;
    }
}

// Files named one after another are read side by side and taken in turn;
// one changed on disk while it waits is read anew, one the reads pass is
// dropped, one not read ahead leaves the others waiting.
TEST(ReadAhead, SeveralFilesAreReadAheadInTheirOrder) {
    dropReadAhead();
    TempDir dir;
    std::vector<std::string> months;
    for (int m = 1; m <= 6; ++m) {
        months.push_back(dir.file("0" + std::to_string(m) + "_1996.vts"));
        writeFile(months.back(), sheetFileWith(std::to_string(m).c_str(), "=2*21"));
    }
    const std::size_t atOnce = readsAheadAtOnce();
    ASSERT_GE(atOnce, 1u);
    ASSERT_LE(atOnce, kMostReadAhead);
    auto taken = [&](const std::string& path) {
        std::string bytes;
        EXPECT_EQ(readWholeFile(path, bytes, nullptr), Ok);
        auto ahead = takeReadAhead(path, bytes, currentYear());
        if (ahead) {
            EXPECT_EQ(writeNative(ahead->sheet), bytes) << path;
        }
        return ahead != nullptr;
    };

    // No more than atOnce wait; the one named twice is read once.
    for (const std::string& month : months) readAhead(month);
    readAhead(months[0]);
    for (std::size_t i = 0; i < months.size(); ++i) EXPECT_EQ(taken(months[i]), i < atOnce) << i;

    // Read in turn while the files are unchanged; the one changed meanwhile
    // is read anew, whether its read ahead came before the change or after.
    for (std::size_t i = 0; i < atOnce; ++i) readAhead(months[i]);
    writeFile(months[atOnce - 1], sheetFileWith("changed", "=2*22"));
    for (std::size_t i = 0; i < atOnce; ++i) {
        const std::string expected =
            i == atOnce - 1 ? "changed|=2*22" : std::to_string(i + 1) + "|=2*21";
        EXPECT_EQ(entryAfterRead(months[i]), expected) << i;
    }

    // A file not read ahead leaves the others; a later one drops those before it.
    readAhead(months[3]);
    EXPECT_EQ(entryAfterRead(months[5]), "6|=2*21");
    readAhead(months[4]);  // not read ahead when one is read at a time
    EXPECT_EQ(taken(months[4]), atOnce > 1);
    EXPECT_EQ(taken(months[3]), atOnce == 1);
    dropReadAhead();
}

// A sheet takes some ten times its file in memory: a second file waits
// while the two would pass the budget together.
TEST(ReadAhead, ASecondFileWaitsWhileTheFilesTogetherPassTheBudget) {
    dropReadAhead();
    TempDir dir;
    Sheet large;
    const std::string text(90, 'x');
    for (int row = 1; row <= 20000; ++row) large.setEntry(row, 1, text.c_str());
    const std::string bytes = writeNative(large);
    ASSERT_GT(bytes.size(), kReadAheadBytes / 2);
    ASSERT_LT(bytes.size(), kReadAheadBytes);
    const std::string jan = dir.file("01_1996.vts"), feb = dir.file("02_1996.vts"),
                      mar = dir.file("03_1996.vts");
    writeFile(jan, bytes);
    writeFile(feb, bytes);
    writeFile(mar, sheetFileWith("3", "x"));
    readAhead(jan);
    readAhead(feb);
    readAhead(mar);
    auto taken = [&](const std::string& path) {
        std::string read;
        EXPECT_EQ(readWholeFile(path, read, nullptr), Ok);
        return takeReadAhead(path, read, currentYear()) != nullptr;
    };
    EXPECT_TRUE(taken(jan));
    EXPECT_FALSE(taken(feb));
    EXPECT_EQ(taken(mar), readsAheadAtOnce() > 1);
    dropReadAhead();
}

// Dropping waits for the reads being made and leaves nothing to take.
TEST(ReadAhead, DroppedReadsAreNotTaken) {
    TempDir dir;
    const std::string jan = dir.file("01_1996.vts"), feb = dir.file("02_1996.vts");
    writeFile(jan, sheetFileWith("1", "x"));
    writeFile(feb, sheetFileWith("2", "y"));
    readAhead(jan);
    readAhead(feb);
    dropReadAhead();
    std::string bytes;
    for (const std::string& path : {jan, feb}) {
        ASSERT_EQ(readWholeFile(path, bytes, nullptr), Ok);
        EXPECT_EQ(takeReadAhead(path, bytes, currentYear()), nullptr) << path;
    }
}

}  // namespace
}  // namespace engine
