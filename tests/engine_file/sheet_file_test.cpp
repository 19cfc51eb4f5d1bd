#include "engine/file/sheet_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/file/native_format.h"
#include "engine/model/sheet.h"
#include "temp_dir.h"

namespace engine {
namespace {

TEST(SheetFile, FormatByTypeAndExtension) {
    const std::tuple<const char*, int16_t, const char*> cases[] = {
        {"a.vts", FileTypeNative, ".vts"},
        {"a.csv", FileTypeNative, ".vts"},
        {"a.VTS", FileTypeOther, ".vts"},
        {"a.CSV", FileTypeOther, ".csv"},
        {"a.xlsx", FileTypeOther, ".xlsx"},
        {"A.XLS", FileTypeOther, ".xls"},
        {"a.txt", FileTypeOther, ""},
        {"noext", FileTypeOther, ""},
        {"dir.csv/file", FileTypeOther, ""},
        {"a.vts", 0, ""},
        {"a.vts", 3, ""},
    };
    for (auto [path, type, format] : cases)
        EXPECT_EQ(sheetFormatFor(path, type), format) << path << " " << type;
}

TEST(SheetFile, ReadsByContentAndName) {
    TempDir dir;
    Sheet s;
    s.setEntry(1, 1, "42");
    const std::string native = writeNative(s);
    struct Case {
        const char* name;
        std::string bytes;
        ResultCode code;
        int16_t type;
    };
    const Case cases[] = {
        {"native.vts", native, Ok, FileTypeNative},
        {"native-named.csv", native, Ok, FileTypeNative},
        {"plain.csv", "42,x\r\n", Ok, FileTypeOther},
        {"plain.CSV", "42\n", Ok, FileTypeOther},
        {"plain.vts", "42,x\r\n", NotASheetFile, FileTypeNone},
        {"book.xlsx", "PK\x03\x04", NotASheetFile, FileTypeNone},  // a damaged workbook
        {"notes.txt", "42\n", NotASheetFile, FileTypeNone},
        {"empty.vts", "", NotASheetFile, FileTypeNone},
    };
    for (const Case& c : cases) {
        writeBytes(dir.file(c.name), c.bytes);
        Sheet out;
        int16_t type = 77;
        std::string detail;
        EXPECT_EQ(readSheetFile(dir.file(c.name), out, type, &detail), c.code) << c.name;
        EXPECT_EQ(type, c.type) << c.name;
        if (c.code == Ok) {
            EXPECT_EQ(out.value(1, 1), Value::number(42)) << c.name;
        } else {
            EXPECT_FALSE(detail.empty()) << c.name;
        }
    }
}

TEST(SheetFile, UnreadablePathsAndBadTypes) {
    TempDir dir;
    Sheet s;
    int16_t type = 5;
    std::string detail;
    EXPECT_EQ(readSheetFile(dir.file("missing.vts"), s, type, &detail), ReadFailed);
    EXPECT_EQ(type, FileTypeNone);
    EXPECT_NE(detail.find("No such file"), std::string::npos) << detail;
    EXPECT_EQ(readSheetFile(dir.file(""), s, type), ReadFailed);  // the directory itself

    EXPECT_EQ(writeSheetFile(dir.file("a.txt"), s, FileTypeOther, &detail), UnknownFileType);
    EXPECT_EQ(writeSheetFile(dir.file("a.vts"), s, 0), BadArgument);
    EXPECT_EQ(writeSheetFile(dir.file("a.vts"), s, 3), BadArgument);
    EXPECT_TRUE(dir.names().empty());
}

TEST(SheetFile, PathsAreFoundWhateverTheirCase) {
    TempDir dir;
    ASSERT_EQ(mkdir(dir.file("Books").c_str(), 0755), 0);
    Sheet s;
    s.setEntry(1, 1, "March");
    ASSERT_EQ(writeSheetFile(dir.file("Books/03_1996.vts"), s, FileTypeNative), Ok);
    Sheet loaded;
    int16_t type = 0;
    EXPECT_EQ(readSheetFile(dir.file("books\\03_1996.VTS"), loaded, type), Ok);
    EXPECT_EQ(loaded.entry(1, 1), "March");
    s.setEntry(1, 1, "April");
    ASSERT_EQ(writeSheetFile(dir.file("BOOKS/03_1996.vts"), s, FileTypeNative), Ok);
    EXPECT_EQ(readSheetFile(dir.file("Books/03_1996.vts"), loaded, type), Ok);
    EXPECT_EQ(loaded.entry(1, 1), "April");
    unlink(dir.file("Books/03_1996.vts").c_str());
    rmdir(dir.file("Books").c_str());
}

TEST(SheetFile, TypeTwoWithVtsNameWritesNative) {
    TempDir dir;
    Sheet s;
    s.setEntry(2, 2, "=1+1");
    ASSERT_EQ(writeSheetFile(dir.file("x.VTS"), s, FileTypeOther), Ok);
    EXPECT_TRUE(looksNative(readBytes(dir.file("x.VTS"))));
}

TEST(SheetFile, SaveKeepsPermissionsOfTheOldFile) {
    TempDir dir;
    const std::string path = dir.file("shared.vts");
    writeBytes(path, "old");
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    Sheet s;
    ASSERT_EQ(writeSheetFile(path, s, FileTypeNative), Ok);
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

}  // namespace
}  // namespace engine
