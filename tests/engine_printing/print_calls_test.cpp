#include "engine/printing/print_calls.h"

#include <algorithm>

#include "platform/core/button.h"
#include "platform/core/dialog.h"
#include "platform/core/edit.h"
#include "print_fixture.h"

using namespace platform;
using Text = RecordingSurface::Text;

namespace {

std::vector<std::string> textsOf(const std::vector<Text>& texts) {
    std::vector<std::string> out;
    for (const Text& t : texts) out.push_back(t.text);
    return out;
}

bool has(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

const Text* find(const std::vector<Text>& texts, const std::string& text) {
    for (const Text& t : texts)
        if (t.text == text) return &t;
    return nullptr;
}

struct SheetPrinting : PrintFixture {
    // r<row>c<col> in A1:D60.
    void fill() {
        for (int r = 1; r <= 60; ++r)
            for (int c = 1; c <= 4; ++c)
                put(r, c, "r" + std::to_string(r) + "c" + std::to_string(c));
    }
};

}  // namespace

TEST_F(SheetPrinting, PrintAreasAndARowBreakMakeThePages) {
    fill();
    ASSERT_EQ(engine::SSSETPRINTAREA(hss, "a2:d3, b7:b52"), engine::Ok);
    ASSERT_EQ(engine::SSADDROWPAGEBREAK(hss, 30), engine::Ok);

    ASSERT_EQ(engine::SSFILEPRINT(hss, 0), engine::Ok);
    RecordingSurface& s = printed();
    ASSERT_EQ(s.pageCount(), 3) << "A2:D3, then B7:B52 split by the break at row 30";

    auto first = textsOf(s.textsOnPage(1));
    EXPECT_TRUE(has(first, "r2c1") && has(first, "r3c4"));
    EXPECT_FALSE(has(first, "r1c1") || has(first, "r4c1")) << "only the print area prints";
    EXPECT_TRUE(has(first, "Page 1")) << "the default footer";

    auto second = textsOf(s.textsOnPage(2));
    EXPECT_TRUE(has(second, "r7c2") && has(second, "r29c2"));
    EXPECT_FALSE(has(second, "r30c2") || has(second, "r7c1") || has(second, "r7c3"));
    auto third = textsOf(s.textsOnPage(3));
    EXPECT_TRUE(has(third, "r30c2") && has(third, "r52c2") && has(third, "Page 3"));
    EXPECT_FALSE(has(third, "r53c2"));

    // Cells start at the margins (0.75 in, 1 in) and follow the sizes in points.
    auto page1 = s.textsOnPage(1);
    const Text* a2 = find(page1, "r2c1");
    const Text* b3 = find(page1, "r3c2");
    ASSERT_TRUE(a2 && b3);
    EXPECT_DOUBLE_EQ(a2->box.y, 72);
    EXPECT_DOUBLE_EQ(b3->box.y, 72 + 12.75) << "a row of 255 twips";
    const double colA = 9 * 5.25 + 3.75;  // 9 characters
    EXPECT_DOUBLE_EQ(a2->box.x, 54 + 2);
    EXPECT_DOUBLE_EQ(b3->box.x, 54 + colA + 2);
    EXPECT_DOUBLE_EQ(find(s.textsOnPage(2), "r7c2")->box.x, 54 + 2)
        << "each page starts at the margin";
    EXPECT_DOUBLE_EQ(find(s.textsOnPage(3), "r30c2")->box.y, 72);
}

TEST_F(SheetPrinting, WithoutPrintAreasTheUsedCellsPrint) {
    fill();
    ASSERT_EQ(engine::SSFILEPRINT(hss, 0), engine::Ok);
    EXPECT_EQ(printed().pageCount(), 2) << "60 rows of 12.75 points on a 648-point body";
    EXPECT_TRUE(has(textsOf(printed().textsOnPage(2)), "r60c4"));
}

// Columns wider than the paper print on pages side by side, unless the fit
// asks for one page across.
TEST_F(SheetPrinting, AFitOfOnePageAcrossKeepsWideColumnsOnOnePage) {
    fill();
    ASSERT_EQ(engine::SSSETCOLWIDTH(hss, 2, 3, 60 * 256, 0), engine::Ok);
    ASSERT_EQ(engine::SSFILEPRINT(hss, 0), engine::Ok);
    const int across = printed().pageCount();
    EXPECT_GT(across, 2) << "B and C of 60 characters each do not fit across";
    ASSERT_EQ(engine::SSSETPRINTFIT(hss, 1, 0), engine::Ok);
    ASSERT_EQ(engine::SSFILEPRINT(hss, 0), engine::Ok);
    EXPECT_EQ(printed().pageCount(), 1) << "scaled down to one page across, the 60 rows too";
    EXPECT_TRUE(has(textsOf(printed().textsOnPage(1)), "r60c4"));
    EXPECT_EQ(engine::SSSETPRINTFIT(hss, -1, 0), engine::BadArgument);
}

TEST_F(SheetPrinting, DialogSetsCopiesAndPageRange) {
    fill();
    ASSERT_EQ(engine::SSADDROWPAGEBREAK(hss, 20), engine::Ok);
    ASSERT_EQ(engine::SSADDROWPAGEBREAK(hss, 40), engine::Ok);
    whenOpen([&] {
        EXPECT_EQ(dialog().GetText(), "Print");
        EXPECT_EQ(item(30207)->GetText(), "3") << "the last page is offered";
        type(30202, "2");
        input::click(item(30205));
        type(30206, "2");
        type(30207, "3");
        input::click(item(IDOK));
    });
    ASSERT_EQ(engine::SSFILEPRINT(hss, 1), engine::Ok);
    RecordingSurface& s = printed();
    ASSERT_EQ(s.pageCount(), 4) << "pages 2 and 3, twice";
    for (int p : {1, 3}) EXPECT_TRUE(has(textsOf(s.textsOnPage(p)), "Page 2"));
    for (int p : {2, 4}) EXPECT_TRUE(has(textsOf(s.textsOnPage(p)), "Page 3"));
    EXPECT_EQ(s.job()->copies, 2);
}

TEST_F(SheetPrinting, DialogRefusesBadNumbersAndCancelPrintsNothing) {
    fill();
    host.messageBoxAnswers = {IDOK, IDOK, IDOK};
    whenOpen([&] {
        type(30202, "0");
        input::click(item(IDOK));
    });
    host.steps.push_back([&] {
        EXPECT_TRUE(dialog().IsWindow()) << "still open after a bad count";
        type(30202, "1");
        input::click(item(30205));
        type(30206, "3");
        type(30207, "2");
        input::click(item(IDOK));
    });
    host.steps.push_back([&] {
        type(30206, "3");
        type(30207, "4");
        input::click(item(IDOK));
    });
    host.steps.push_back([&] { input::click(item(IDCANCEL)); });
    EXPECT_EQ(engine::SSFILEPRINT(hss, 1), engine::Cancelled);
    EXPECT_TRUE(printing.recordings.empty());
    ASSERT_EQ(host.messageBoxes.size(), 3u);
    EXPECT_EQ(host.messageBoxes[0].text, "Copies must be a number from 1 to 999.");
    EXPECT_EQ(host.messageBoxes[1].text,
              "Enter the first and last page to print, such as 1 and 3.");
    EXPECT_EQ(host.messageBoxes[2].text, "The sheet prints on 2 pages.");
}

TEST_F(SheetPrinting, PrintToFileAsksForTheName) {
    put(1, 1, "x");
    for (bool cancel : {false, true}) {
        whenOpen([&] {
            input::click(item(30208));
            input::click(item(IDOK));
        });
        host.textAnswers.push_back(cancel ? std::nullopt
                                          : std::optional<std::string>("/tmp/out.pdf"));
        size_t before = printing.recordings.size();
        EXPECT_EQ(engine::SSFILEPRINT(hss, 1), cancel ? engine::Cancelled : engine::Ok);
        if (!cancel) {
            ASSERT_EQ(printing.recordings.size(), before + 1);
            EXPECT_EQ(printed().job()->output, PrintOutput::PdfFile);
            EXPECT_EQ(printed().job()->pdfPath, "/tmp/out.pdf");
        } else {
            EXPECT_EQ(printing.recordings.size(), before) << "a cancelled file name prints nothing";
        }
    }
    EXPECT_EQ(host.fileDialogs.back().title, "Print to File");
    EXPECT_EQ(host.fileDialogs.back().mode, FileDialogRequest::Mode::Save);
}

TEST_F(SheetPrinting, FailuresComeBackAsResults) {
    EXPECT_EQ(engine::SSFILEPRINT(9999, 0), engine::BadHandle);
    EXPECT_EQ(engine::SSFILEPRINT(hss, 0), engine::Ok) << "an empty sheet prints nothing";
    EXPECT_TRUE(printing.recordings.empty());
    put(1, 1, "x");
    printing.failBegin = true;
    EXPECT_EQ(engine::SSFILEPRINT(hss, 0), engine::PrintFailed);
    installPrintBackend(nullptr);
    EXPECT_EQ(engine::SSFILEPRINT(hss, 0), engine::NoPrinter);
    EXPECT_EQ(engine::SSFILEPRINT(hss, 1), engine::NoPrinter) << "without asking for copies first";
    EXPECT_EQ(host.lastDialog, nullptr);
}

TEST_F(SheetPrinting, APrintAreaThatIsNoListOfRangesPrintsNothing) {
    fill();
    for (const char* area : {"a2:zz, foo", "b2:c3; x", "1:2"}) {
        ASSERT_EQ(engine::SSSETPRINTAREA(hss, area), engine::Ok);
        EXPECT_EQ(engine::SSFILEPRINT(hss, 0), engine::BadPrintArea) << area;
        EXPECT_EQ(engine::SSFILEPRINT(hss, 1), engine::BadPrintArea) << area;
    }
    EXPECT_TRUE(printing.recordings.empty());
    EXPECT_EQ(host.lastDialog, nullptr) << "no print dialog for a print that cannot be made";
    ASSERT_EQ(engine::SSSETPRINTAREA(hss, "a2:d3, "), engine::Ok);
    EXPECT_EQ(engine::SSFILEPRINT(hss, 0), engine::Ok) << "a trailing comma is no part";
}

TEST_F(SheetPrinting, PrintSetupChoosesPrinterPaperAndOrientation) {
    printing.systemPrinters = {{"Office", true}, {"Basement", false}};
    put(1, 1, "x");
    whenOpen([&] {
        input::post(MsgType::SelectItem, item(30211)->GetHandle(), 2);
        input::post(MsgType::SelectItem, item(30212)->GetHandle(), 2);
        input::click(item(30215));
        input::click(item(IDOK));
    });
    ASSERT_EQ(engine::SSFILEPRINTSETUPDLG(hss), engine::Ok);
    EXPECT_EQ(sheet().pageSetup().paper, engine::Paper::A4);
    EXPECT_EQ(sheet().pageSetup().orientation, engine::Orientation::Landscape);
    ASSERT_EQ(engine::SSFILEPRINT(hss, 0), engine::Ok);
    EXPECT_EQ(printed().job()->output, PrintOutput::Printer);
    EXPECT_EQ(printed().job()->printerName, "Basement");
    EXPECT_GT(printed().job()->pageWidth, printed().job()->pageHeight);

    engine::PageSetup before = sheet().pageSetup();
    whenOpen([&] {
        input::post(MsgType::SelectItem, item(30211)->GetHandle(), 0);
        input::click(item(30214));
        input::click(item(IDCANCEL));
    });
    EXPECT_EQ(engine::SSFILEPRINTSETUPDLG(hss), engine::Cancelled);
    EXPECT_EQ(sheet().pageSetup(), before);
    ASSERT_EQ(engine::SSFILEPRINT(hss, 0), engine::Ok);
    EXPECT_EQ(printed().job()->printerName, "Basement");

    whenOpen([&] {
        input::post(MsgType::SelectItem, item(30211)->GetHandle(), 0);
        input::click(item(IDOK));
    });
    ASSERT_EQ(engine::SSFILEPRINTSETUPDLG(hss), engine::Ok);
    ASSERT_EQ(engine::SSFILEPRINT(hss, 0), engine::Ok);
    EXPECT_EQ(printed().job()->printerName, "") << "the default printer";
}
