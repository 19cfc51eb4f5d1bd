/*
 * Drives the row height, column width and page setup dialogs and checks the sizes that reach the
 * sheet. The user types points, characters or inches, and the model stores whole numbers in finer
 * units, so the expected values are the typed ones multiplied. Impossible values are entered first
 * and must bring up a message while the dialog stays open for the next step.
 */
#include "dialog_fixture.h"

using namespace platform;
using namespace engine::dialogs;

using LayoutDialogs = DialogFixture;

TEST_F(LayoutDialogs, RowHeightInPointsForTheSelectedRows) {
    select(2, 1, 3, 1);
    // Adds a second range, so rows 2, 3 and 6 are selected while 4 and 5 between them are not.
    engine::SSADDSELECTION(hss, 6, 1, 6, 1);
    whenOpen([&] {
        EXPECT_EQ(item(kRowHeightPoints)->GetText(), "12.75");
        type(kRowHeightPoints, "500");
        ok();
    });
    host.steps.push_back([&] {
        type(kRowHeightPoints, "20");
        ok();
    });
    host.messageBoxAnswers = {IDOK};
    ASSERT_EQ(engine::SSROWHEIGHTDLG(hss), engine::Ok);
    EXPECT_EQ(host.messageBoxes.at(0).text,
              "The height must be a number of points from 0 to 409.6.");
    // Heights are stored in twentieths of a point: 20 * 20 = 400.
    EXPECT_EQ(sheet().rowHeight(2), 400);
    EXPECT_EQ(sheet().rowHeight(3), 400);
    EXPECT_EQ(sheet().rowHeight(6), 400) << "every range of the selection";
    // Row 4 lies between the two ranges and must keep its height.
    EXPECT_EQ(sheet().rowHeight(4), engine::kDefaultRowHeight);

    whenOpen([&] {
        click(kRowHeightDefault);
        ok();
    });
    ASSERT_EQ(engine::SSROWHEIGHTDLG(hss), engine::Ok);
    EXPECT_EQ(sheet().rowHeight(2), engine::kDefaultRowHeight);
}

TEST_F(LayoutDialogs, ColumnWidthInCharactersOrBestFit) {
    select(1, 2, 1, 3);
    whenOpen([&] {
        EXPECT_EQ(item(kColWidthChars)->GetText(), "9");
        type(kColWidthChars, "12.5");
        ok();
    });
    ASSERT_EQ(engine::SSCOLWIDTHDLG(hss), engine::Ok);
    // Widths are stored in 1/256 of a character: 12.5 * 256 = 3200.
    EXPECT_EQ(sheet().colWidth(2), 3200);
    EXPECT_EQ(sheet().colWidth(3), 3200);
    EXPECT_EQ(sheet().colWidth(4), engine::kDefaultColWidth);

    put(1, 2, "a rather long text");
    whenOpen([&] {
        click(kColWidthBestFit);
        ok();
    });
    ASSERT_EQ(engine::SSCOLWIDTHDLG(hss), engine::Ok);
    // The text has 18 characters and the fit adds one, which makes 19 * 256 = 4864.
    EXPECT_EQ(sheet().colWidth(2), 19 * 256) << "fits the longest text";
}

TEST_F(LayoutDialogs, PageSetupTakesEveryChoiceAndRefusesImpossibleMargins) {
    whenOpen([&] {
        EXPECT_EQ(item(kPageMarginLeft)->GetText(), "0.75");
        EXPECT_EQ(item(kPageFooter)->GetText(), "Page &P");
        // Left and right together take 9 inches, more than the width of the paper.
        type(kPageMarginLeft, "5");
        type(kPageMarginRight, "4");
        ok();
    });
    host.steps.push_back([&] {
        // The margins are put right first, since the dialog kept them and they would be refused
        // again before the scale could be tested.
        type(kPageMarginLeft, "0.75");
        type(kPageMarginRight, "0.75");
        type(kPageScale, "5");
        ok();
    });
    host.steps.push_back([&] {
        choose(kPagePaper, 2);
        click(kPageLandscape);
        type(kPageMarginLeft, "0.5");
        type(kPageMarginRight, "0.5");
        type(kPageMarginTop, "1.25");
        type(kPageHeader, "&F");
        type(kPageFooter, "Page &P of &N");
        type(kPageScale, "80");
        type(kPageFitWide, "1");
        // These options start off, so one click turns each of them on.
        for (int id : {kPageCenterHorizontally, kPageGridlines, kPageHeadings, kPageOverThenDown})
            click(id);
        ok();
    });
    // One answer for each refusal: first the margins, then the scale of 5, which is below 10.
    host.messageBoxAnswers = {IDOK, IDOK};
    ASSERT_EQ(engine::SSFILEPAGESETUPDLG(hss), engine::Ok);
    ASSERT_EQ(host.messageBoxes.size(), 2u);
    EXPECT_EQ(host.messageBoxes[0].text, "The margins leave no room on the paper to print on.");
    EXPECT_EQ(host.messageBoxes[1].text, "The scale must be a percentage from 10 to 400.");
    const engine::PageSetup& s = sheet().pageSetup();
    EXPECT_EQ(s.paper, engine::Paper::A4);
    EXPECT_EQ(s.orientation, engine::Orientation::Landscape);
    // Margins are stored in 1/1440 of an inch: 0.5 gives 720 and 1.25 gives 1800. The bottom
    // margin was not touched and keeps its default of one inch, 1440.
    EXPECT_EQ(s.marginLeft, 720);
    EXPECT_EQ(s.marginTop, 1800);
    EXPECT_EQ(s.marginBottom, 1440);
    EXPECT_EQ(s.header, "&F");
    EXPECT_EQ(s.footer, "Page &P of &N");
    EXPECT_EQ(s.scalePercent, 80);
    EXPECT_EQ(s.fitPagesWide, 1);
    // Only the width in pages was typed; the height stays at 0.
    EXPECT_EQ(s.fitPagesTall, 0);
    EXPECT_TRUE(s.centerHorizontally && s.printGridlines && s.printHeadings && s.leftToRight);
    EXPECT_FALSE(s.centerVertically);
}
