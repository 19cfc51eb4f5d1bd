#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/file/sheet_file.h"
#include "engine/file/workbook/workbook_formula.h"
#include "engine/file/workbook/workbook_reader.h"
#include "engine/file/zip/zip_directory.h"
#include "sample_sheet.h"
#include "small_workbooks.h"
#include "temp_dir.h"

namespace engine {
namespace {

std::string sheetRow(const std::string& cells) {
    return "<?xml version=\"1.0\"?><worksheet "
           "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>" +
           cells + "</sheetData></worksheet>";
}

void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Read {
    ResultCode code;
    std::string detail, note;
    Sheet sheet;
    int16_t type = 0;
};

Read readFile(const std::string& path) {
    Read r;
    r.code = readSheetFile(path, r.sheet, r.type, &r.detail, &r.note);
    return r;
}

Read readBytesAs(const TempDir& dir, const std::string& name, const std::string& bytes) {
    writeBytes(dir.file(name), bytes);
    return readFile(dir.file(name));
}

// The small workbook with its sheet's relationship pointing at `target`.
std::string withSheetAt(const std::string& target) {
    std::string rels = kWorkbookRels;
    rels.replace(rels.find("worksheets/sheet1.xml"), 21, target);
    return storedZip({{"[Content_Types].xml", kContentTypes},
                      {"_rels/.rels", kRootRels},
                      {"xl/workbook.xml", kWorkbook},
                      {"xl/_rels/workbook.xml.rels", rels},
                      {"xl/worksheets/sheet1.xml", kSmallSheet},
                      {"xl/styles.xml", kSmallStyles},
                      {"xl/sharedStrings.xml", kSmallTexts}});
}

// What a workbook keeps of the sample sheet: every value and formula, and
// the formats of the cells.
void expectSampleContent(const Sheet& got, const Sheet& want, const std::string& how) {
    want.forEachCell([&](int row, int col, const Cell& cell) {
        if (cell.isBlank()) return;
        std::string at = how + " " + columnName(col) + std::to_string(row);
        // Workbooks keep numbers to 15 significant digits (0.1 + 0.2 as 0.3).
        if (want.value(row, col).isNumber() && got.value(row, col).isNumber())
            EXPECT_NEAR(got.value(row, col).asNumber(), want.value(row, col).asNumber(),
                        1e-15 * std::abs(want.value(row, col).asNumber()))
                << at;
        else
            EXPECT_EQ(got.value(row, col), want.value(row, col)) << at;
        if (cell.isFormula()) {
            EXPECT_EQ(got.entry(row, col), want.entry(row, col)) << at;
        }
        EXPECT_EQ(got.displayText(row, col), want.displayText(row, col)) << at;
    });
    const Style& a1 = got.effectiveStyle(1, 1);
    EXPECT_EQ(a1.font.face, "Times New Roman") << how;
    EXPECT_DOUBLE_EQ(a1.font.size, 12.5) << how;
    EXPECT_TRUE(a1.font.bold && a1.font.italic && a1.font.underline && a1.font.strikeOut) << how;
    EXPECT_TRUE(a1.font.outline && a1.font.shadow && a1.wrap && a1.hidden) << how;
    EXPECT_EQ(a1.font.color, rgb(200, 10, 30)) << how;
    EXPECT_EQ(a1.borders.bottom.style, BorderStyle::Double) << how;
    EXPECT_EQ(a1.borders.bottom.color, rgb(0, 0, 255)) << how;
    EXPECT_EQ(a1.borders.left.style, BorderStyle::Dotted) << how;
    EXPECT_EQ(a1.background, rgb(255, 255, 200)) << how;
    EXPECT_EQ(a1.hAlign, HAlign::Center) << how;
    EXPECT_EQ(a1.vAlign, VAlign::Top) << how;
    EXPECT_FALSE(a1.locked) << how;
    EXPECT_FALSE(got.effectiveStyle(2, 4).numberFormat.empty()) << how << " money in D2";
}

TEST(WorkbookRead, SheetToXlsxAndBackKeepsValuesFormulasAndFormats) {
    TempDir dir;
    Sheet sample = sampleSheet();
    ASSERT_EQ(writeSheetFile(dir.file("march.xlsx"), sample, FileTypeOther), Ok);
    Read back = readFile(dir.file("march.xlsx"));
    ASSERT_EQ(back.code, Ok) << back.detail;
    EXPECT_EQ(back.type, FileTypeOther);
    EXPECT_EQ(back.note, "");
    expectSampleContent(back.sheet, sample, "xlsx");
    EXPECT_EQ(back.sheet.effectiveStyle(2, 4).numberFormat, "$#,##0.00_);($#,##0.00)");
    EXPECT_EQ(back.sheet.effectiveStyle(2, 1).numberFormat, "m/d/yyyy");
    EXPECT_EQ(back.sheet.effectiveStyle(9, 9).numberFormat, "0.000");
    EXPECT_EQ(back.sheet.entry(2, 1), "1/15/1996") << "a number is entered as it shows";
    EXPECT_EQ(back.sheet.entry(3, 4), "'00123") << "a text that reads as a number stays text";
    EXPECT_EQ(back.sheet.entry(3, 6), "#N/A");
    EXPECT_EQ(back.sheet.colWidth(2), 30 * 256);
    EXPECT_EQ(back.sheet.colWidth(8), 0);
    EXPECT_EQ(back.sheet.colWidth(3), kDefaultColWidth);
    EXPECT_EQ(back.sheet.rowHeight(3), 600);
    EXPECT_EQ(back.sheet.rowHeight(10), 0);

    // And on to a native file that reads back the same.
    ASSERT_EQ(writeSheetFile(dir.file("march.vts"), back.sheet, FileTypeNative), Ok);
    Read native = readFile(dir.file("march.vts"));
    ASSERT_EQ(native.code, Ok) << native.detail;
    expectSampleContent(native.sheet, sample, "xlsx then vts");
}

// The fixture was written by LibreOffice from the sample sheet's workbook
// (kept, so that machines without it test the same).
TEST(WorkbookRead, OpenDocumentFromLibreOffice) {
    Read ods = readFile(VELM_TEST_DATA "/sample.ods");
    ASSERT_EQ(ods.code, Ok) << ods.detail;
    expectSampleContent(ods.sheet, sampleSheet(), "ods fixture");
}

TEST(WorkbookRead, OpenDocumentWrittenByLibreOfficeNow) {
    if (std::system("command -v soffice >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "LibreOffice is not installed";
    TempDir dir;
    Sheet sample = sampleSheet();
    ASSERT_EQ(writeSheetFile(dir.file("sample.xlsx"), sample, FileTypeOther), Ok);
    std::string command = "cd '" + dir.file("") + "' && HOME='" + dir.file("") +
                          "' timeout 120 soffice --headless --convert-to ods sample.xlsx "
                          ">/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    if (const char* keep = std::getenv("VELM_KEEP_ODS"))
        writeBytes(keep, readBytes(dir.file("sample.ods")));
    Read ods = readFile(dir.file("sample.ods"));
    ASSERT_EQ(ods.code, Ok) << ods.detail;
    expectSampleContent(ods.sheet, sample, "ods by LibreOffice");
    EXPECT_EQ(
        std::system(("rm -rf '" + dir.file(".config") + "' '" + dir.file(".cache") + "'").c_str()),
        0);
}

TEST(WorkbookRead, FirstSheetOnlyAndFormulasItCannotComputeKeepTheirValues) {
    TempDir dir;
    std::string cells =
        "<row r=\"1\"><c r=\"A1\"><v>2</v></c>"
        "<c r=\"B1\"><f>A1*3</f><v>6</v></c>"
        "<c r=\"C1\"><f>_xlfn.STDEV.S(A1:A3)</f><v>1.5</v></c>"       // unknown function
        "<c r=\"D1\" t=\"str\"><f>Two!A1&amp;\"x\"</f><v>yx</v></c>"  // another sheet
        "<c r=\"E1\"><f t=\"shared\" ref=\"E1:E3\" si=\"0\">A1+1</f><v>3</v></c></row>"
        "<row r=\"2\"><c r=\"A2\"><v>5</v></c><c r=\"E2\"><f t=\"shared\" "
        "si=\"0\"/><v>6</v></c></row>";
    Read r = readBytesAs(dir, "two.xlsx", smallXlsx(sheetRow(cells)));
    ASSERT_EQ(r.code, Ok) << r.detail;
    EXPECT_EQ(r.sheet.entry(1, 2), "=A1*3");
    EXPECT_EQ(r.sheet.value(1, 2), Value::number(6));
    EXPECT_EQ(r.sheet.value(1, 3), Value::number(1.5));
    EXPECT_FALSE(r.sheet.cell(1, 3)->isFormula());
    EXPECT_EQ(r.sheet.value(1, 4), Value::text("yx"));
    EXPECT_EQ(r.sheet.entry(2, 5), "=A2+1") << "a shared formula moves with its cell";
    EXPECT_EQ(r.sheet.value(2, 5), Value::number(6));
    EXPECT_EQ(r.note,
              "Only the first sheet, \"Sheet1\", was read; not read: \"Two\".\n"
              "Formulas this program cannot compute keep the values the workbook saved: C1, D1.");
}

TEST(WorkbookRead, RefusesWhatItCannotReadWithAReason) {
    TempDir dir;
    std::string tooLow = sheetRow("<row r=\"16385\"><c r=\"A16385\"><v>1</v></c></row>");
    std::string tooWide = sheetRow("<row r=\"1\"><c r=\"IW1\"><v>1</v></c></row>");
    std::string xlsx = smallXlsx(kSmallSheet);
    std::string bomb = storedZip({{"xl/workbook.xml", std::string(600, 'x')}});
    // The directory says the part unpacks to 600 MB.
    size_t at = bomb.rfind(std::string("\x50\x4b\x01\x02", 4));
    bomb[at + 24] = '\0';
    bomb[at + 25] = '\0';
    bomb[at + 26] = '\0';
    bomb[at + 27] = '\x25';
    // A sheet that says it unpacks to 400 MB, far more than 16384 rows by 256
    // columns need (and three parts of 100 MB: 300 MB in all).
    auto claimingSizes = [](std::string zip, uint32_t bytes) {
        for (size_t at = 0; (at = zip.find("PK\x01\x02", at)) != std::string::npos; at += 4)
            if (zip.compare(at + 46, 8, "xl/works") == 0 ||
                zip.compare(at + 46, 8, "xl/style") == 0 ||
                zip.compare(at + 46, 8, "xl/share") == 0)
                for (int i = 0; i < 4; ++i) zip[at + 24 + i] = char((bytes >> (8 * i)) & 0xFF);
        return zip;
    };
    std::string sheet400 = claimingSizes(
        storedZip({{"xl/workbook.xml", kWorkbook}, {"xl/worksheets/sheet1.xml", "<x/>"}}),
        400u << 20);
    std::string all300 = claimingSizes(smallXlsx(kSmallSheet), 100u << 20);
    // Relationships that point outside the archive or at parts it lacks.
    std::string outsidePart = storedZip({{"xl/workbook.xml", kWorkbook}, {"../../x.xml", "<x/>"}});
    // A stored part that says it is packed.
    std::string unpackable = smallXlsx(kSmallSheet);
    for (size_t at = 0; (at = unpackable.find("PK\x01\x02", at)) != std::string::npos; at += 4)
        unpackable[at + 10] = 8;
    struct Case {
        const char* name;
        std::string bytes;
        ResultCode code;
        const char* reason;
    };
    const Case cases[] = {
        {"unpackable.xlsx", unpackable, NotASheetFile, "does not unpack as the archive says"},
        {"rows.xlsx", smallXlsx(tooLow), NotASheetFile, "cells down to row 16385"},
        {"cols.xlsx", smallXlsx(tooWide), NotASheetFile, "cells out to column 257"},
        {"text.xlsx", "just some words\n", NotASheetFile, "not a workbook"},
        {"cut.xlsx", xlsx.substr(0, xlsx.size() / 2), NotASheetFile, "table of contents"},
        {"bomb.xlsx", bomb, NotASheetFile, "\"xl/workbook.xml\" would unpack to 592 MB"},
        {"sheet400.xlsx", sheet400, NotASheetFile,
         "\"xl/worksheets/sheet1.xml\" would unpack to 400 MB; no part of a sheet of 16384 "
         "rows by 256 columns is over 128 MB"},
        {"all300.xlsx", all300, NotASheetFile, "would unpack to more than 256 MB"},
        {"climbing.xlsx", withSheetAt("../../../etc/passwd"), NotASheetFile,
         "damaged: a relationship points outside it (\"../../../etc/passwd\" in "
         "xl/_rels/workbook.xml.rels)"},
        {"absolute.xlsx", withSheetAt("/etc/passwd"), NotASheetFile,
         "damaged: a relationship names a part it does not hold (\"/etc/passwd\" in "
         "xl/_rels/workbook.xml.rels)"},
        {"missing.xlsx", withSheetAt("worksheets/sheet9.xml"), NotASheetFile,
         "names a part it does not hold (\"worksheets/sheet9.xml\""},
        {"outside.xlsx", outsidePart, NotASheetFile,
         "damaged: it names a part outside itself (\"../../x.xml\")"},
        {"letter.xlsx", storedZip({{"word/document.xml", "<w/>"}}), NotASheetFile,
         "not a workbook"},
        {"letter.ods",
         storedZip(
             {{"mimetype", "application/vnd.oasis.opendocument.text"}, {"content.xml", "<x/>"}}),
         NotASheetFile, "not a spreadsheet"},
        {"old.xls", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(504, '\0'),
         UnknownFileType, "old binary workbook"},
        {"broken.xlsx", smallXlsx("<worksheet><sheetData><row><c r=\"A1\"><v>1</c></row>"),
         NotASheetFile, "damaged"},
    };
    for (const Case& c : cases) {
        Read r = readBytesAs(dir, c.name, c.bytes);
        EXPECT_EQ(r.code, c.code) << c.name << ": " << r.detail;
        EXPECT_NE(r.detail.find(c.reason), std::string::npos) << c.name << ": " << r.detail;
        EXPECT_EQ(r.type, FileTypeNone) << c.name;
    }
}

// The reader runs in a program started afresh, which shares no lock with
// this one: another thread holding the C library's time-zone lock at the
// moment the reader starts does not stop it.
TEST(WorkbookRead, ReadsWhileAnotherThreadLoopsOnTheLocalTime) {
    std::atomic<bool> stop{false};
    std::thread clock([&] {
        while (!stop) {
            std::time_t now = std::time(nullptr);
            std::tm local;
            localtime_r(&now, &local);
        }
    });
    const std::string xlsx = smallXlsx(kSmallSheet);
    for (int i = 0; i < 2000; ++i) {
        Sheet sheet;
        std::string detail, note;
        ResultCode code = readWorkbook(xlsx, sheet, &detail, &note);
        if (code != Ok || sheet.value(1, 2) != Value::number(2.5)) {
            ADD_FAILURE() << "read " << i << ": code " << code << ": " << detail;
            break;
        }
    }
    stop = true;
    clock.join();
}

// Relationships said to be inside are checked; a link to a web page points
// outside on purpose.
TEST(WorkbookRead, RelationshipsToLinksOutsideOnPurposeAreLeftAlone) {
    TempDir dir;
    Read named = readBytesAs(dir, "named.xlsx",
                             withSheetAt("worksheets/sheet1.xml\" TargetMode=\"Internal"));
    ASSERT_EQ(named.code, Ok) << named.detail;
    EXPECT_EQ(named.sheet.value(1, 2), Value::number(2.5));
    std::string rels = kWorkbookRels;
    rels.insert(rels.find("</Relationships>"),
                "<Relationship Id=\"rId9\" Type=\"http://schemas.openxmlformats.org/"
                "officeDocument/2006/relationships/hyperlink\" Target=\"https://example.com/\" "
                "TargetMode=\"External\"/>");
    Read r = readBytesAs(dir, "link.xlsx",
                         storedZip({{"[Content_Types].xml", kContentTypes},
                                    {"_rels/.rels", kRootRels},
                                    {"xl/workbook.xml", kWorkbook},
                                    {"xl/_rels/workbook.xml.rels", rels},
                                    {"xl/worksheets/sheet1.xml", kSmallSheet},
                                    {"xl/styles.xml", kSmallStyles},
                                    {"xl/sharedStrings.xml", kSmallTexts}}));
    ASSERT_EQ(r.code, Ok) << r.detail;
    EXPECT_EQ(r.sheet.value(1, 2), Value::number(2.5));
}

// OpenDocument repeats a cell or row by a count, which spreadsheet programs
// write out to their own last column and row (16384 columns, 1048576 rows):
// those past this sheet's end are empty and cost nothing; a repeated cell
// with content past the end is refused.
TEST(WorkbookRead, OpenDocumentRepeatsPastTheSheetsEnd) {
    auto ods = [](const std::string& rows) {
        return smallOds(
            "<?xml version=\"1.0\"?><office:document-content "
            "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
            "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
            "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body>"
            "<office:spreadsheet><table:table table:name=\"Sheet1\">" +
            rows + "</table:table></office:spreadsheet></office:body></office:document-content>");
    };
    const std::string number =
        "<table:table-cell office:value-type=\"float\" office:value=\"7\"><text:p>7</text:p>"
        "</table:table-cell>";
    const std::string emptyRest = "<table:table-cell table:number-columns-repeated=\"16383\"/>";
    std::string full;
    for (int i = 0; i < 200; ++i)
        full += "<table:table-row>" + number + emptyRest + "</table:table-row>";
    full +=
        "<table:table-row table:number-rows-repeated=\"1048376\">"
        "<table:table-cell table:number-columns-repeated=\"16384\"/></table:table-row>";
    struct Case {
        const char* name;
        std::string rows;
        const char* refusal;  // nullptr: read, 7 in A1 and A200
    };
    const Case cases[] = {
        {"empty rest", full, nullptr},
        {"cells past IV",
         "<table:table-row><table:table-cell office:value-type=\"float\" office:value=\"1\" "
         "table:number-columns-repeated=\"300\"/></table:table-row>",
         "cells out to column"},
        {"cells past IV after an empty stretch",
         "<table:table-row><table:table-cell table:number-columns-repeated=\"4000\"/>" + number +
             "</table:table-row>",
         "cells out to column"},
        {"cells past row 16384 after an empty stretch",
         "<table:table-row table:number-rows-repeated=\"99999999999\"><table:table-cell/>"
         "</table:table-row><table:table-row>" +
             number + "</table:table-row>",
         "cells down to row"},
    };
    TempDir dir;
    for (const Case& c : cases) {
        Read r = readBytesAs(dir, "repeats.ods", ods(c.rows));
        if (!c.refusal) {
            ASSERT_EQ(r.code, Ok) << c.name << ": " << r.detail;
            EXPECT_EQ(r.sheet.value(1, 1), Value::number(7)) << c.name;
            EXPECT_EQ(r.sheet.value(200, 1), Value::number(7)) << c.name;
            EXPECT_TRUE(r.sheet.value(201, 1).isEmpty()) << c.name;
        } else {
            EXPECT_EQ(r.code, NotASheetFile) << c.name;
            EXPECT_NE(r.detail.find(c.refusal), std::string::npos) << c.name << ": " << r.detail;
        }
    }
}

// A large OpenDocument spreadsheet is handed to the workbook library in
// pieces of whole rows; what it holds comes out as from one piece: rows in
// groups and header rows, empty rows repeated between them, the text and
// formulas of rows on either side of each cut, the other sheets' names.
TEST(WorkbookRead, LargeOpenDocumentReadInPiecesKeepsEveryRowInItsPlace) {
    std::string rows, expected;
    int row = 0;
    auto cells = [](int r) {
        std::string n = std::to_string(r);
        return "<table:table-cell office:value-type=\"float\" office:value=\"" + n + "\"><text:p>" +
               n +
               "</text:p></table:table-cell><table:table-cell office:value-type=\"string\">"
               "<text:p>row " +
               n + "</text:p><text:p>" + std::string(40, 'x') +
               "</text:p></table:table-cell><table:table-cell table:formula=\"of:=[.A" + n +
               "]*2\" office:value-type=\"float\" office:value=\"" + std::to_string(2 * r) +
               "\"><text:p>" + std::to_string(2 * r) +
               "</text:p></table:table-cell>"
               "<table:table-cell table:number-columns-repeated=\"16381\"/>";
    };
    std::vector<int> filled;
    rows += "<table:table-header-rows><table:table-row>" + cells(++row) +
            "</table:table-row></table:table-header-rows>";
    filled.push_back(row);
    while (row < 12000) {
        if (row % 1000 == 7) {
            rows +=
                "<table:table-row table:number-rows-repeated=\"5\"><table:table-cell "
                "table:number-columns-repeated=\"16384\"/></table:table-row>";
            row += 5;
        } else if (row % 1000 == 500) {
            rows += "<table:table-row-group>";
            for (int i = 0; i < 3; ++i) {
                rows += "<table:table-row>" + cells(++row) + "</table:table-row>";
                filled.push_back(row);
            }
            rows += "</table:table-row-group>";
        } else {
            rows += "<table:table-row>" + cells(++row) + "</table:table-row>";
            filled.push_back(row);
        }
    }
    std::string content =
        "<?xml version=\"1.0\"?><office:document-content "
        "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
        "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
        "xmlns:of=\"urn:oasis:names:tc:opendocument:xmlns:of:1.2\"><office:body>"
        "<office:spreadsheet><table:table table:name=\"Jan\"><table:table-column "
        "table:number-columns-repeated=\"16384\"/>" +
        rows +
        "</table:table><table:table table:name=\"Feb\"><table:table-row><table:table-cell "
        "office:value-type=\"float\" office:value=\"99\"/></table:table-row></table:table>"
        "</office:spreadsheet></office:body></office:document-content>";
    ASSERT_GT(content.size(), size_t(4) << 20);  // several pieces
    TempDir dir;
    Read r = readBytesAs(dir, "large.ods", smallOds(content));
    ASSERT_EQ(r.code, Ok) << r.detail;
    EXPECT_EQ(r.note, "Only the first sheet, \"Jan\", was read; not read: \"Feb\".");
    size_t next = 0;
    for (int at = 1; at <= row + 1; ++at) {
        bool full = next < filled.size() && filled[next] == at;
        if (!full) {
            EXPECT_TRUE(r.sheet.value(at, 1).isEmpty()) << "row " << at;
            continue;
        }
        ++next;
        ASSERT_EQ(r.sheet.value(at, 1), Value::number(at)) << "row " << at;
        ASSERT_EQ(r.sheet.value(at, 2),
                  Value::text("row " + std::to_string(at) + "\n" + std::string(40, 'x')))
            << "row " << at;
        ASSERT_EQ(r.sheet.entry(at, 3), "=A" + std::to_string(at) + "*2") << "row " << at;
    }
    EXPECT_EQ(next, filled.size());
}

TEST(WorkbookRead, AnOldNameHoldingANewWorkbookIsRead) {
    // Earlier versions wrote Office Open XML under a name ending .xls.
    TempDir dir;
    Read r = readBytesAs(dir, "old.xls", smallXlsx(kSmallSheet));
    ASSERT_EQ(r.code, Ok) << r.detail;
    EXPECT_EQ(r.sheet.value(1, 2), Value::number(2.5));
}

TEST(WorkbookRead, Excel2003XmlWithItsRowAndColumnFormulas) {
    TempDir dir;
    Read r = readBytesAs(
        dir, "old.xls",
        "<?xml version=\"1.0\"?><Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
        "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\"><Worksheet ss:Name=\"Jan\">"
        "<Table><Row><Cell><Data ss:Type=\"Number\">4</Data></Cell>"
        "<Cell ss:Formula=\"=RC[-1]*2\"><Data ss:Type=\"Number\">8</Data></Cell>"
        "<Cell><Data ss:Type=\"String\">fuel</Data></Cell></Row></Table></Worksheet>"
        "<Worksheet ss:Name=\"Feb\"><Table/></Worksheet></Workbook>");
    ASSERT_EQ(r.code, Ok) << r.detail;
    EXPECT_EQ(r.sheet.entry(1, 2), "=A1*2");
    EXPECT_EQ(r.sheet.value(1, 2), Value::number(8));
    EXPECT_EQ(r.sheet.value(1, 3), Value::text("fuel"));
    EXPECT_EQ(r.note, "Only the first sheet, \"Jan\", was read; not read: \"Feb\".");
}

TEST(WorkbookWrite, ANameEndingXlsIsRefusedAndNothingIsWritten) {
    TempDir dir;
    std::string detail;
    EXPECT_EQ(writeSheetFile(dir.file("march.xls"), sampleSheet(), FileTypeOther, &detail),
              UnknownFileType);
    EXPECT_NE(detail.find(".xlsx"), std::string::npos) << detail;
    EXPECT_TRUE(dir.names().empty());
}

TEST(WorkbookFormula, OtherProgramsFormulasInThisProgramsLanguage) {
    struct Case {
        const char* text;
        FormulaGrammar grammar;
        const char* want;  // "" = cannot be held
    };
    const Case cases[] = {
        {"SUM(A1:B2)*2", FormulaGrammar::A1, "SUM(A1:B2)*2"},
        {"=$A$1&\"!\"", FormulaGrammar::A1, "$A$1&\"!\""},
        {"Other!A1", FormulaGrammar::A1, ""},
        {"'My sheet'!A1", FormulaGrammar::A1, ""},
        {"SUM({1,2})", FormulaGrammar::A1, ""},
        {"of:=SUM([.A1:.B3];[.$C$4])", FormulaGrammar::Open, "SUM(A1:B3,$C$4)"},
        {"of:=IF([.A1]>0;\"a;b\";\"[.x]\")", FormulaGrammar::Open, "IF(A1>0,\"a;b\",\"[.x]\")"},
        {"of:=[$Sheet2.A1]", FormulaGrammar::Open, ""},
        {"=SUM(R[-2]C:R[-1]C)", FormulaGrammar::R1C1, "SUM(C3:C4)"},
        {"=R1C1+RC[1]*ROUND(R2C2,0)", FormulaGrammar::R1C1, "$A$1+D5*ROUND($B$2,0)"},
        {"=\"RC\"&R[-10]C", FormulaGrammar::R1C1, ""},  // above the first row
    };
    for (const Case& c : cases) {
        auto got = translateFormula(c.text, c.grammar, 5, 3);
        EXPECT_EQ(got.value_or(""), c.want) << c.text;
    }
}

}  // namespace
}  // namespace engine
