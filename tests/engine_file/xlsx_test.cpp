#include <gtest/gtest.h>

#include <cstdio>

#include "engine/file/sheet_file.h"
#include "sample_sheet.h"
#include "temp_dir.h"

namespace engine {
namespace {

// One member of a zip file, through the unzip program.
std::string unzipMember(const std::string& zip, const std::string& member) {
    std::string command = "unzip -p '" + zip + "' '" + member + "' 2>/dev/null";
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        pclose(p);
    }
    return out;
}

class Xlsx : public ::testing::Test {
  protected:
    void SetUp() override {
        if (system("unzip -v >/dev/null 2>&1") != 0) GTEST_SKIP() << "no unzip program";
        path = dir.file("march.xlsx");
        ASSERT_EQ(writeSheetFile(path, sampleSheet(), FileTypeOther), Ok);
        sheetXml = unzipMember(path, "xl/worksheets/sheet1.xml");
        stylesXml = unzipMember(path, "xl/styles.xml");
        ASSERT_FALSE(sheetXml.empty());
    }
    void expectIn(const std::string& xml, const std::vector<std::string>& parts) {
        for (const std::string& part : parts) EXPECT_NE(xml.find(part), std::string::npos) << part;
    }
    TempDir dir;
    std::string path, sheetXml, stylesXml;
};

TEST_F(Xlsx, ValuesAndFormulasWithResults) {
    expectIn(sheetXml, {
                           "<c r=\"A2\" s=\"",  // the date as a number with its format
                           "><v>35079</v></c>",
                           "<f>D2*0.5</f><v>617.25</v>",  // formula and cached result
                           "<f>SUM(D2:D4)</f>",
                           "<c r=\"E3\" s=\"",  // TRUE as a boolean
                           "t=\"b\"><v>1</v>",
                           "<f>#N/A</f><v>#N/A</v>",  // an error value
                           "<c r=\"IV16384\"",
                       });
    expectIn(unzipMember(path, "xl/sharedStrings.xml"),
             {"Office chair, \"deluxe\"\nsecond line", "00123", "Description\twith tab"});
}

TEST_F(Xlsx, FormatsFontsBordersFillsAndWidths) {
    expectIn(stylesXml, {
                            "formatCode=\"$#,##0.00_);($#,##0.00)\"",
                            "<b/><i/><strike/><outline/><shadow/><u/><sz val=\"12.5\"/><color "
                            "rgb=\"FFC80A1E\"/><name val=\"Times New Roman\"/>",
                            "<name val=\"Arial\"/>",
                            "<left style=\"dotted\">",
                            "<bottom style=\"double\"><color rgb=\"FF0000FF\"/>",
                            "<fgColor rgb=\"FFFFFFC8\"/>",
                            "horizontal=\"center\" vertical=\"top\" wrapText=\"1\"",
                            "<protection locked=\"0\" hidden=\"1\"/>",
                        });
    expectIn(sheetXml, {
                           "<col min=\"2\" max=\"2\" width=\"30.",
                           "<col min=\"8\" max=\"8\" width=\"0\" hidden=\"1\"",
                           "<sheetFormatPr defaultRowHeight=\"12.75\"",
                           "<row r=\"3\" spans=\"1:9\" ht=\"30\" customHeight=\"1\">",
                           "<row r=\"10\" spans=\"1:1\" ht=\"12.75\" hidden=\"1\"",
                       });
}

TEST_F(Xlsx, HeaderTextsAreEscapedAndFit) {
    Sheet s;
    s.pageSetup().header = "Smith & Sons, page &P";
    s.pageSetup().footer = std::string(400, 'x');
    ASSERT_EQ(writeSheetFile(path, s, FileTypeOther), Ok);
    std::string xml = unzipMember(path, "xl/worksheets/sheet1.xml");
    expectIn(xml, {"<oddHeader>&amp;CSmith &amp;&amp; Sons, page &amp;P</oddHeader>",
                   "<oddFooter>&amp;C" + std::string(250, 'x') + "</oddFooter>"});
}

TEST_F(Xlsx, PageSetupBreaksAreasAndProtection) {
    expectIn(sheetXml, {
                           "<sheetProtection sheet=\"1\"",
                           "showZeros=\"0\"",
                           "paperSize=\"9\"",
                           "orientation=\"landscape\"",
                           "pageOrder=\"overThenDown\"",
                           "<pageMargins left=\"0.5\"",
                           "<oddFooter>&amp;CPage &amp;P of &amp;N</oddFooter>",
                           "<brk id=\"19\" max=\"16383\" man=\"1\"/><brk id=\"39\"",
                           "<colBreaks count=\"1\" manualBreakCount=\"1\"><brk id=\"4\"",
                       });
    expectIn(unzipMember(path, "xl/workbook.xml"),
             {"<definedName name=\"_xlnm.Print_Area\" "
              "localSheetId=\"0\">Sheet1!$A$2:$D$3,Sheet1!$B$7:$B$52</definedName>"});
    expectIn(unzipMember(path, "docProps/core.xml"), {"<dc:title>March 1996</dc:title>"});
}

}  // namespace
}  // namespace engine
