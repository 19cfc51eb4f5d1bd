// Feeds arbitrary bytes to the workbook reader: as a whole file, and as the
// sheet, the styles or the texts of an otherwise sound workbook (so that
// changed bytes reach the XML readers instead of failing the unpacking).
// Whatever the reader accepts must write out as a native file that reads
// back to the same bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/file/native_format.h"
#include "engine/file/workbook_reader.h"
#include "engine/file/zip_directory.h"
#include "engine/model/sheet.h"

namespace {

const char kContentTypes[] =
    "<?xml version=\"1.0\"?><Types "
    "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" "
    "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/xl/workbook.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
    "<Override PartName=\"/xl/worksheets/sheet1.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
    "<Override PartName=\"/xl/styles.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
    "<Override PartName=\"/xl/sharedStrings.xml\" "
    "ContentType=\"application/"
    "vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/>"
    "</Types>";
const char kRootRels[] =
    "<?xml version=\"1.0\"?><Relationships "
    "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
    "officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>";
const char kWorkbook[] =
    "<?xml version=\"1.0\"?><workbook "
    "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
    "<sheets><sheet name=\"Sheet1\" sheetId=\"1\" r:id=\"rId1\"/>"
    "<sheet name=\"Two\" sheetId=\"2\" r:id=\"rId1\"/></sheets></workbook>";
const char kWorkbookRels[] =
    "<?xml version=\"1.0\"?><Relationships "
    "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
    "Target=\"worksheets/sheet1.xml\"/>"
    "<Relationship Id=\"rId2\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
    "Target=\"styles.xml\"/>"
    "<Relationship Id=\"rId3\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" "
    "Target=\"sharedStrings.xml\"/></Relationships>";
const char kSheet[] =
    "<?xml version=\"1.0\"?><worksheet "
    "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
    "<row r=\"1\"><c r=\"A1\" t=\"s\" s=\"1\"><v>0</v></c><c r=\"B1\"><v>2.5</v></c>"
    "<c r=\"C1\"><f>B1*2</f><v>5</v></c></row></sheetData></worksheet>";
const char kStyles[] =
    "<?xml version=\"1.0\"?><styleSheet "
    "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
    "<numFmts count=\"1\"><numFmt numFmtId=\"164\" formatCode=\"0.000\"/></numFmts>"
    "<fonts count=\"2\"><font><sz val=\"10\"/><name val=\"Arial\"/></font>"
    "<font><b/><sz val=\"12\"/><name val=\"Times\"/></font></fonts>"
    "<fills count=\"1\"><fill><patternFill patternType=\"none\"/></fill></fills>"
    "<borders count=\"1\"><border><left/><right/><top/><bottom/></border></borders>"
    "<cellXfs count=\"2\"><xf numFmtId=\"0\" fontId=\"0\"/>"
    "<xf numFmtId=\"164\" fontId=\"1\" borderId=\"0\"/></cellXfs></styleSheet>";
const char kTexts[] =
    "<?xml version=\"1.0\"?><sst "
    "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" count=\"1\" "
    "uniqueCount=\"1\"><si><t>Name</t></si></sst>";

std::string xlsxWith(std::string_view sheet, std::string_view styles, std::string_view texts) {
    return engine::storedZip({{"[Content_Types].xml", kContentTypes},
                  {"_rels/.rels", kRootRels},
                  {"xl/workbook.xml", kWorkbook},
                  {"xl/_rels/workbook.xml.rels", kWorkbookRels},
                  {"xl/worksheets/sheet1.xml", std::string(sheet)},
                  {"xl/styles.xml", std::string(styles)},
                  {"xl/sharedStrings.xml", std::string(texts)}});
}

std::string odsWith(std::string_view content) {
    return engine::storedZip({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                  {"content.xml", std::string(content)}});
}

void read(std::string_view bytes) {
    engine::Sheet sheet;
    std::string detail, note;
    if (engine::readWorkbook(bytes, sheet, &detail, &note) != engine::Ok) {
        if (detail.empty()) std::abort();  // every refusal says why
        return;
    }
    std::string first = engine::writeNative(sheet);
    engine::Sheet again;
    if (engine::readNative(first, again) != engine::Ok) std::abort();
    if (engine::writeNative(again) != first) std::abort();
}

}  // namespace

// The first byte picks what the rest is: 0 a whole file, 1 the sheet, 2 the
// styles, 3 the texts of an Office Open XML workbook, 4 the content of an
// OpenDocument spreadsheet.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 5) {
        case 0:
            read(rest);
            break;
        case 1:
            read(xlsxWith(rest, kStyles, kTexts));
            break;
        case 2:
            read(xlsxWith(kSheet, rest, kTexts));
            break;
        case 3:
            read(xlsxWith(kSheet, kStyles, rest));
            break;
        case 4:
            read(odsWith(rest));
            break;
    }
    return 0;
}
