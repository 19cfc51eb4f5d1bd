// What a host paints for a styled sheet.
#include "view_fixture.h"

namespace view_test {
namespace {

class PresentationTest : public ViewTest {
  protected:
    void SetUp() override {
        ViewTest::SetUp();
        SSHandle h = handle();
        SSSETENTRYRC(h, 1, 1, "Title");
        SSSETENTRYRC(h, 2, 1, "1234.5");
        SSSETENTRYRC(h, 3, 1, "=A2*2");
        SSSETENTRYRC(h, 4, 1, "0");
        SSSETENTRYRC(h, 5, 1, "TRUE");
        SSSETENTRYRC(h, 6, 1, "=1/0");
        SSSETENTRYRC(h, 7, 1, "-3");

        SSSETSELECTION(h, 1, 1, 1, 1);
        SSSETFONT(h, "Times New Roman", 14, 1, 1, 1, 1, rgb(0, 0, 255), 0, 0);
        SSSETSELBACKCOLOR(h, rgb(255, 255, 0));
        SSSETSELECTION(h, 2, 1, 3, 1);
        SSSETBORDER(h, 5, 1, 0, 1, rgb(255, 0, 0), rgb(0, 128, 0));
        SSFORMATCURRENCY2(h);
        SSSETSELECTION(h, 7, 1, 7, 1);
        SSFORMATCUSTOM(h, "0;[Red]-0");
        SSSETSELECTION(h, 1, 2, 1, 2);
        SSSETALIGNMENT(h, 2, 2, 1);
        SSSETCOLWIDTH(h, 2, 2, 256 * 20, 0);
        SSSETROWHEIGHT(h, 3, 3, 600);
        SSSETCOLTEXT(h, 3, "Debit");
        SSSETACTIVECELL(h, 1, 1);
    }
};

TEST_F(PresentationTest, FontBackgroundAndBordersOfCells) {
    GridCell title = grid().cell(1, 1);
    EXPECT_EQ(title.text, "Title");
    EXPECT_EQ(title.font,
              (GridFont{"Times New Roman", 14, true, true, true, true, rgb(0, 0, 255)}));
    EXPECT_EQ(title.background, rgb(255, 255, 0));
    EXPECT_EQ(title.hAlign, GridHAlign::Left);
    EXPECT_TRUE(title.overflow);

    GridCell top = grid().cell(2, 1), bottom = grid().cell(3, 1);
    EXPECT_EQ(top.borders.top, (GridLine{GridLineStyle::Thick, rgb(255, 0, 0)}));
    EXPECT_EQ(top.borders.left, (GridLine{GridLineStyle::Thick, rgb(255, 0, 0)}));
    EXPECT_EQ(top.borders.bottom, (GridLine{GridLineStyle::Thin, rgb(0, 128, 0)}));
    EXPECT_EQ(bottom.borders.bottom, (GridLine{GridLineStyle::Thick, rgb(255, 0, 0)}));
    EXPECT_TRUE(top.shaded);
    EXPECT_EQ(top.background, kGridNoColor);
    EXPECT_EQ(grid().cell(9, 9), GridCell{});
}

TEST_F(PresentationTest, DisplayedTextAndResolvedAlignment) {
    struct Case {
        int row;
        const char* text;
        GridHAlign align;
    };
    for (const Case& c :
         {Case{2, "$1,234.50 ", GridHAlign::Right}, Case{3, "$2,469.00 ", GridHAlign::Right},
          Case{4, "0", GridHAlign::Right}, Case{5, "TRUE", GridHAlign::Center},
          Case{6, "#DIV/0!", GridHAlign::Center}, Case{7, "-3", GridHAlign::Right}}) {
        GridCell cell = grid().cell(c.row, 1);
        EXPECT_EQ(cell.text, c.text) << "row " << c.row;
        EXPECT_EQ(cell.hAlign, c.align) << "row " << c.row;
        EXPECT_FALSE(cell.overflow) << "row " << c.row;
        EXPECT_EQ(cell.numeric, c.align == GridHAlign::Right) << "row " << c.row;
    }
    EXPECT_EQ(grid().cell(7, 1).font.color, rgb(255, 0, 0));  // the format's [Red]
    GridCell b1 = grid().cell(1, 2);
    EXPECT_EQ(b1.hAlign, GridHAlign::Center);
    EXPECT_EQ(b1.vAlign, GridVAlign::Top);
    EXPECT_TRUE(b1.wrap);
}

TEST_F(PresentationTest, SwitchesChangeWhatIsShown) {
    SSHandle h = handle();
    SSSETSHOWZEROVALUES(h, 0);
    SSSETSHOWFORMULAS(h, 1);
    EXPECT_EQ(grid().cell(4, 1).text, "");
    EXPECT_EQ(grid().cell(3, 1).text, "=A2*2");
    EXPECT_EQ(grid().cell(3, 1).hAlign, GridHAlign::Left);

    // A hidden formula under protection shows its value, also in the edit line.
    SSSETSELECTION(h, 3, 1, 3, 1);
    SSSETPROTECTION(h, 1, 1);
    SSSETENABLEPROTECTION(h, 1);
    SSSETACTIVECELL(h, 3, 1);
    EXPECT_EQ(grid().cell(3, 1).text, "$2,469.00 ");
    EXPECT_EQ(editLine().text(), "");

    SSSETSHOWGRIDLINES(h, 0);
    SSSETSHOWROWHEADING(h, 0);
    SSSETSHOWCOLHEADING(h, 0);
    SSSETSHOWHSCROLLBAR(h, 0);
    EXPECT_EQ(grid().switches(), (GridSwitches{false, false, false, false, true}));
    EXPECT_EQ(grid().rowHeadingWidth(), 0);
    EXPECT_EQ(grid().colHeadingHeight(), 0);
}

TEST_F(PresentationTest, SizesHeadingsAndWhereTheUserIs) {
    EXPECT_EQ(grid().colWidth(1), 63);   // 9 characters of 7 pixels
    EXPECT_EQ(grid().colWidth(2), 140);  // 20 characters
    EXPECT_EQ(grid().rowHeight(1), 24);  // fits its 14-point title
    EXPECT_EQ(grid().rowHeight(2), 17);  // 255 twips
    EXPECT_EQ(grid().rowHeight(3), 40);  // 600 twips
    EXPECT_EQ(grid().rowCount(), 16384);
    EXPECT_EQ(grid().colCount(), 256);
    EXPECT_EQ(grid().colHeading(1), "A");
    EXPECT_EQ(grid().colHeading(3), "Debit");
    EXPECT_EQ(grid().colHeading(256), "IV");
    EXPECT_EQ(grid().rowHeading(16384), "16384");

    SSSETSELECTION(handle(), 2, 2, 4, 3);
    SSADDSELECTION(handle(), 8, 1, 9, 1);
    EXPECT_EQ(grid().activeCell(), (GridCellRef{2, 2}));
    EXPECT_EQ(grid().selection(), (std::vector<GridRange>{{2, 2, 4, 3}, {8, 1, 9, 1}}));
    EXPECT_EQ(grid().topLeft(), (GridCellRef{1, 1}));
    EXPECT_FALSE(grid().editor().active);
    type("ab");
    EXPECT_EQ(grid().editor(), (GridEditor{true, {2, 2}, "ab", 2}));
}

TEST_F(PresentationTest, SheetBackgroundAndRepaintRequests) {
    SSSETBACKCOLOR(handle(), rgb(200, 220, 255));
    EXPECT_EQ(grid().backColor(), rgb(200, 220, 255));
    EXPECT_EQ(gridOf(*line), nullptr);
    EXPECT_EQ(editLineOf(*view), nullptr);

    host.paints.clear();
    SSSETREPAINT(handle(), 0);
    type("held");
    SSSETENTRYRC(handle(), 9, 9, "x");
    EXPECT_EQ(std::count(host.paints.begin(), host.paints.end(), view), 0);
    SSSETREPAINT(handle(), 1);
    EXPECT_GE(std::count(host.paints.begin(), host.paints.end(), view), 1);
    host.paints.clear();
    key(vk::Escape);
    EXPECT_GE(std::count(host.paints.begin(), host.paints.end(), view), 1);
    EXPECT_GE(std::count(host.paints.begin(), host.paints.end(), line), 1);
}

}  // namespace
}  // namespace view_test
