#include "engine/file/sheet_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/file/csv/csv_sheet.h"
#include "engine/file/native/native_format.h"
#include "engine/file/workbook_functions.h"
#include "engine/model/sheet.h"
#include "reseal.h"
#include "temp_dir.h"

namespace engine {
namespace {

// One rule for zero bytes: no text holds one. An entry with one is refused,
// both readers refuse a file with one, and the writers leave out any that
// reach them in other texts, so that every file written reads back.
TEST(SheetFile, NoTextHoldsAZeroByte) {
    const std::string nul(1, '\0');
    Sheet s;
    s.setEntry(1, 1, "kept");
    EXPECT_EQ(s.setEntry(1, 1, "a" + nul + "b"), BadEntry);
    EXPECT_EQ(s.setEntry(2, 1, "=\"a" + nul + "\""), BadEntry);
    EXPECT_EQ(s.entry(1, 1), "kept");
    EXPECT_EQ(s.cell(2, 1), nullptr);

    const std::string body = writeNative(s).substr(0, writeNative(s).rfind("\nend\t") + 1);
    const std::string withZero[] = {
        reseal(body + "cell\tA2\t-\tx" + nul + "y\n"),
        reseal(body + "set\ttitle\tMarch" + nul + "\n"),
    };
    for (const std::string& bytes : withZero) {
        Sheet out;
        std::string detail;
        EXPECT_EQ(readNative(bytes, out, &detail), NotASheetFile);
        EXPECT_EQ(detail.rfind("line ", 0), 0u) << detail;
        EXPECT_NE(detail.find("a zero byte; the file is not text"), std::string::npos) << detail;
    }

    s.settings().title = "March" + nul + "1996";
    s.applyStyle(RangeRef::cell({1, 1}), [&](Style& st) { st.font.face = "Ari" + nul + "al"; });
    Sheet back;
    ASSERT_EQ(readNative(writeNative(s), back), Ok);
    EXPECT_EQ(back.settings().title, "March1996");
    EXPECT_EQ(back.effectiveStyle(1, 1).font.face, "Arial");
    Sheet fromCsv;
    EXPECT_EQ(readCsvSheet(writeCsvSheet(s), fromCsv), Ok);
}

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

// Workbooks are read and written by the functions the program installed at
// its start (here the test main's linked ones); without them a workbook
// fails and says why, and nothing is written.
TEST(SheetFile, WorkbooksGoThroughTheInstalledFunctions) {
    struct Restore {
        WorkbookFunctions installed = installedWorkbookFunctions();
        ~Restore() { installWorkbookFunctions(installed); }
    } restore;
    ASSERT_TRUE(restore.installed.read && restore.installed.writeXlsx);
    TempDir dir;
    Sheet s;
    s.setEntry(1, 1, "42");
    const std::string book = dir.file("book.xlsx");
    std::string detail;

    installWorkbookFunctions({});
    EXPECT_EQ(writeSheetFile(book, s, FileTypeOther, &detail), WriteFailed);
    EXPECT_EQ(detail, "this program has no workbook reader and writer installed");
    EXPECT_NE(access(book.c_str(), F_OK), 0);
    EXPECT_EQ(writeSheetFile(dir.file("book.vts"), s, FileTypeNative), Ok);

    installWorkbookFunctions(restore.installed);
    ASSERT_EQ(writeSheetFile(book, s, FileTypeOther), Ok);

    installWorkbookFunctions({});
    Sheet out;
    int16_t type = 77;
    detail.clear();
    EXPECT_EQ(readSheetFile(book, out, type, &detail), ReadFailed);
    EXPECT_EQ(detail, "this program has no workbook reader and writer installed");
    EXPECT_EQ(type, FileTypeNone);

    installWorkbookFunctions(restore.installed);
    ASSERT_EQ(readSheetFile(book, out, type), Ok);
    EXPECT_EQ(type, FileTypeOther);
    EXPECT_EQ(out.value(1, 1), Value::number(42));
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
