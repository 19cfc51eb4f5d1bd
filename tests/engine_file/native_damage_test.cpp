/*
 * A good native file is built in memory, spoiled in one way and read back, and the result code and
 * the start of the detail text must match. Damage is applied at two levels. Changing the finished
 * bytes tests the header, the end record and the checksum, while changing the body and passing it
 * through reseal lets the reader get as far as the bad record itself. The last test goes through a
 * file on disk to check what the caller's sheet holds after a failure.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/file/native/native_format.h"
#include "engine/file/sheet_file.h"
#include "reseal.h"
#include "sample_sheet.h"
#include "temp_dir.h"

namespace engine {
namespace {

// Keeps everything before the last end record, including the line feed that closes the record
// ahead of it, so that further records can be appended directly.
std::string bodyOf(const std::string& file) {
    size_t endLine = file.rfind("\nend\t");
    return file.substr(0, endLine + 1);
}

// Changes the first match only. A missing match fails the test but still returns the text, since
// the fatal assertions cannot be used in a function that returns a value.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(NativeFile, DamagedFilesAreRefused) {
    const std::string good = writeNative(sampleSheet());
    const std::string body = bodyOf(good);
    struct Case {
        const char* name;
        std::string bytes;
        ResultCode code;
        const char* detail;  // start of the detail text
    };
    // Cases that expect "line " are resealed, or the checksum would be reported before the bad
    // record. In the CR LF case only the header's line feed is replaced, so the version field
    // reads as 1 followed by a carriage return. The bad checksum case cuts 9 characters: eight
    // digits and the line feed. Row 16385 and column IW, which is 9 * 26 + 23 = 257, each lie one
    // past the sheet's edge.
    const Case cases[] = {
        {"empty file", "", NotASheetFile, "not a sheet file"},
        {"foreign text", "Date,Description\n1/2/96,chair\n", NotASheetFile, "not a sheet file"},
        {"binary junk", std::string("PK\x03\x04\0\0\xff", 7), NotASheetFile, "not a sheet file"},
        {"header only", "VELM-SHEET\t1\n", NotASheetFile, "the file ends early"},
        {"header without line end", "VELM-SHEET\t1", NotASheetFile, "the file ends early"},
        {"cut in the middle", good.substr(0, good.size() / 2), NotASheetFile,
         "the file ends early"},
        {"end record missing", body, NotASheetFile, "the file ends early"},
        {"end record cut", good.substr(0, good.size() - 3), NotASheetFile, "the file ends early"},
        {"a byte changed", replaced(good, "Office chair", "Offica chair"), NotASheetFile,
         "the file is damaged (checksum"},
        {"CR LF line ends", replaced(good, "\n", "\r\n"), NotASheetFile, "line 1: bad version"},
        {"text after the end", good + "cell\tA1\t-\tx\n", NotASheetFile, "the file ends early"},
        {"bad checksum digits", good.substr(0, good.size() - 9) + "zzzzzzzz\n", NotASheetFile,
         "bad end record"},
        {"record count wrong", replaced(reseal(body), "\nend\t", "\nend\t1"), NotASheetFile,
         "the file is damaged"},
        {"newer version", replaced(good, "VELM-SHEET\t1\n", "VELM-SHEET\t2\n"), NewerVersion,
         "written by a newer version"},
        {"bad version", replaced(good, "VELM-SHEET\t1\n", "VELM-SHEET\tx\n"), NotASheetFile,
         "line 1: bad version"},
        {"unknown record", reseal(body + "chart\tA1\n"), NotASheetFile, "line "},
        {"cell off the sheet", reseal(body + "cell\tA16385\t-\tx\n"), NotASheetFile, "line "},
        {"column off the sheet", reseal(body + "col-width\tIW\t100\n"), NotASheetFile, "line "},
        {"undefined style", reseal(body + "cell\tA1\t99\tx\n"), NotASheetFile, "line "},
        {"missing field", reseal(body + "cell\tA1\tx\n"), NotASheetFile, "line "},
        {"extra field", reseal(body + "row-break\t5\t6\n"), NotASheetFile, "line "},
        {"bad formula", reseal(body + "cell\tA1\t-\t=SUM(\n"), NotASheetFile, "line "},
        {"bad number", reseal(body + "number\tA1\t-\t1.2.3\t1\n"), NotASheetFile, "line "},
        {"bad escape", reseal(body + "cell\tA1\t-\tx\\q\n"), NotASheetFile, "line "},
        {"row break at row 1", reseal(body + "row-break\t1\n"), NotASheetFile, "line "},
        {"scale out of range", reseal(replaced(body, "\t85\t", "\t4000\t")), NotASheetFile,
         "line "},
        {"unknown setting", reseal(body + "set\tsound\t1\n"), NotASheetFile, "line "},
        {"flag not 0 or 1", reseal(replaced(body, "set\tprotection\t1", "set\tprotection\tyes")),
         NotASheetFile, "line "},
        {"style out of order", reseal(replaced(body, "style\t0\t", "style\t7\t")), NotASheetFile,
         "line "},
        {"bad colour", reseal(replaced(body, "\tC80A1E\t", "\tC80A1\t")), NotASheetFile, "line "},
    };
    for (const Case& c : cases) {
        Sheet out;
        std::string detail;
        EXPECT_EQ(readNative(c.bytes, out, &detail), c.code) << c.name;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test; the rest of the message is printed on failure.
        EXPECT_EQ(detail.rfind(c.detail, 0), 0u) << c.name << ": " << detail;
    }
}

// The longest cut loses just the final line feed and must still be refused. Reading the whole file
// at the end shows that the refusals came from the cuts and not from the sheet.
TEST(NativeFile, EveryTruncationIsRefused) {
    Sheet s;
    s.setEntry(1, 1, "Total");
    s.setEntry(2, 1, "=1+2");
    const std::string good = writeNative(s);
    for (size_t n = 0; n < good.size(); ++n) {
        Sheet out;
        EXPECT_NE(readNative(good.substr(0, n), out), Ok) << "cut at " << n;
    }
    Sheet out;
    EXPECT_EQ(readNative(good, out), Ok);
}

TEST(NativeFile, AFailedReadLeavesTheSheetAsItWas) {
    TempDir dir;
    std::string good = writeNative(sampleSheet());
    writeBytes(dir.file("bad.vts"), good.substr(0, good.size() - 40));
    Sheet view;
    view.setEntry(1, 1, "mine");
    // 99 is a marker: the failed read must overwrite it with FileTypeNone rather than leave it
    // alone.
    int16_t type = 99;
    EXPECT_EQ(readSheetFile(dir.file("bad.vts"), view, type), NotASheetFile);
    EXPECT_EQ(type, FileTypeNone);
    EXPECT_EQ(view.entry(1, 1), "mine");
    // The sample sheet has more rows than one, so a partly loaded file would show up here.
    EXPECT_EQ(view.lastRow(), 1);
}

}  // namespace
}  // namespace engine
