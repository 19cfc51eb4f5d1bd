#include <gtest/gtest.h>

#include <cstdio>

#include "engine/file/sheet_file.h"
#include "engine/file/workbook/workbook_text.h"
#include "sample_sheet.h"
#include "temp_dir.h"
#include "workbook_xml.h"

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

TEST(XlsxText, ValidUtf8StaysLatin1BytesBecomeTheirCharacters) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain \t\n\r", "plain \t\n\r"},
        {"\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80", "\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80"},
        {"caf\xe9", "caf\xc3\xa9"},
        {"\xc0\xaf", "\xc3\x80\xc2\xaf"},                          // overlong "/"
        {"\xed\xa0\x80", "\xc3\xad\xc2\xa0\xc2\x80"},              // a surrogate
        {"\xf4\x90\x80\x80", "\xc3\xb4\xc2\x90\xc2\x80\xc2\x80"},  // past U+10FFFF
        {"\xe2\x82", "\xc3\xa2\xc2\x82"},                          // cut short
        {std::string("a\0b\x01\x1f\x7f", 6), "ab\x7f"},
        {"\xef\xbf\xbex\xef\xbf\xbf\xef\xbf\xbd", "x\xef\xbf\xbd"},  // no U+FFFE, U+FFFF
    };
    for (const auto& [text, safe] : cases) EXPECT_EQ(workbookText(text), safe) << text;
    EXPECT_EQ(workbookText(std::string("a\0\x01\tb", 5), ControlChars::Keep), "a\x01\tb");
}

// Texts from anywhere (a Latin-1 file, control characters) go into the
// workbook as valid UTF-8 with what XML cannot hold left out, so that every
// part parses; a Latin-1 byte is taken as its character.
TEST(XlsxText, EveryPartIsWellFormedXmlWhateverTheTexts) {
    TempDir dir;
    const std::string path = dir.file("latin.xlsx");
    const std::string bad = "caf\xe9 \x01\x02\x1f\x7f\xef\xbf\xbf end\xc3";
    Sheet s;
    s.setEntry(1, 1, bad);
    s.setEntry(2, 1, "=\"" + bad + "\"");
    s.setEntry(3, 1, "=\"" + bad + "\"&A4");
    s.setEntry(4, 1, "1");
    s.setEntry(5, 1, "plain, \"quoted\" <b>&amp;</b>\ttab\nline");
    s.settings().title = bad;
    s.pageSetup().header = bad;
    s.pageSetup().footer = "R&G, &&G, &[Picture] " + bad;
    s.applyStyle(RangeRef::cell({4, 1}), [&](Style& st) {
        st.font.face =
            "Ari\x01"
            "al \xe9";
        st.numberFormat = "0.00\" \xe9\x02\"";
    });
    std::string detail;
    ASSERT_EQ(writeSheetFile(path, s, FileTypeOther, &detail), Ok) << detail;
    EXPECT_EQ(workbook_xml::problemsIn(path), std::vector<std::string>{});

    std::vector<workbook_xml::Member> members;
    ASSERT_TRUE(workbook_xml::readMembers(path, members));
    std::string all;
    for (const auto& [name, bytes] : members) all += bytes;
    const std::string shown = "caf\xc3\xa9 \x7f end\xc3\x83";  // é, DEL kept, Ã
    // A cell text keeps its control characters in the workbook's own escapes.
    EXPECT_NE(all.find("caf\xc3\xa9 _x0001__x0002__x001F_\x7f end\xc3\x83"), std::string::npos);
    EXPECT_NE(all.find("<dc:title>" + shown + "</dc:title>"), std::string::npos);
    EXPECT_NE(all.find("<name val=\"Arial \xc3\xa9\"/>"), std::string::npos);  // the font
    const std::string zwsp = "\xE2\x80\x8B";
    EXPECT_NE(all.find("<oddFooter>&amp;CR&amp;&amp;" + zwsp + "G, &amp;&amp;" + zwsp +
                       "G, &amp;&amp;" + zwsp + "[Picture] caf\xc3\xa9"),
              std::string::npos);
    EXPECT_NE(all.find("<t>plain, \"quoted\" &lt;b&gt;&amp;amp;&lt;/b&gt;\ttab\nline</t>"),
              std::string::npos);
}

}  // namespace
}  // namespace engine
