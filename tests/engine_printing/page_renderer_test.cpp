/*
 * Checks what is drawn on the page, by printing a sheet filled through the engine calls and
 * reading back the recorded text, line and fill calls. Each test sets up its cells, calls print()
 * and then searches the latest recording, so print() has to come before text() or all(). Positions
 * are in points from the paper's top left corner, with cells starting at the margins, 54 and 72; a
 * text's box is 2 points narrower than its cell on each side. Colours are packed with red in the
 * low byte.
 */
#include "engine/printing/page_renderer.h"

#include <variant>

#include "engine/printing/print_calls.h"
#include "print_fixture.h"

using namespace platform;
using Text = RecordingSurface::Text;
using Line = RecordingSurface::Line;
using Fill = RecordingSurface::Fill;

namespace {

struct PageDrawing : PrintFixture {
    // Compares the whole text, so "1" does not find "Page 1". The result points into the
    // recording, at the first match; null means the text was not drawn.
    const Text* text(const std::string& t) {
        for (const auto& call : printed().calls)
            if (auto* x = std::get_if<Text>(&call); x && x->text == t) return x;
        return nullptr;
    }
    template <class T>
    std::vector<T> all() {
        std::vector<T> out;
        for (const auto& call : printed().calls)
            if (auto* x = std::get_if<T>(&call)) out.push_back(*x);
        return out;
    }
    // The 0 prints without a dialog. A failed ASSERT leaves only this helper, and the test itself
    // runs on.
    void print() { ASSERT_EQ(engine::SSFILEPRINT(hss, 0), engine::Ok); }
};

constexpr double kColA = 9 * 5.25 + 3.75;  // default column, points
constexpr double kRow = 12.75;

}  // namespace

TEST_F(PageDrawing, FontsColoursAndAlignmentAsDisplayed) {
    put(1, 1, "Total");
    put(1, 2, "234.5");
    put(1, 3, "0");
    put(1, 4, "TRUE");
    select(1, 1, 1, 1);
    // Font and fill calls work on the selection, here A1 alone, which is why a single fill is
    // expected below.
    engine::SSSETFONT(hss, "Times New Roman", 12, 1, 1, 1, 1, engine::rgb(255, 0, 0), 0, 0);
    engine::SSSETSELBACKCOLOR(hss, engine::rgb(255, 255, 0));
    select(1, 2, 1, 2);
    engine::SSFORMATCURRENCY2(hss);
    engine::SSSETSHOWZEROVALUES(hss, 0);
    print();

    const Text* total = text("Total");
    ASSERT_TRUE(total);
    EXPECT_EQ(total->font, (PrintFont{"Times New Roman", 12, true, true, true, true, 0x0000FF}));
    EXPECT_EQ(total->layout.hAlign, PrintHAlign::Left);
    EXPECT_EQ(total->layout.vAlign, PrintVAlign::Bottom);

    // The trailing space is part of what the currency format shows, so the search needs it.
    const Text* amount = text("$234.50 ");
    ASSERT_TRUE(amount) << "the number as its format shows it";
    EXPECT_EQ(amount->layout.hAlign, PrintHAlign::Right);
    EXPECT_DOUBLE_EQ(amount->box.x, 54 + kColA + 2);
    EXPECT_DOUBLE_EQ(amount->box.width, kColA - 4);
    EXPECT_EQ(text("0"), nullptr) << "zero values switched off";
    ASSERT_TRUE(text("TRUE"));
    EXPECT_EQ(text("TRUE")->layout.hAlign, PrintHAlign::Center);

    auto fills = all<Fill>();
    ASSERT_EQ(fills.size(), 1u);
    // The 12-point font makes row 1 taller than the default: 315 twips.
    EXPECT_EQ(fills[0].box, (PrintBox{54, 72, kColA, 15.75}));
    EXPECT_EQ(fills[0].color, 0x00FFFFu);
    EXPECT_TRUE(all<Line>().empty()) << "no borders, gridlines not asked for";
}

TEST_F(PageDrawing, LongTextsRunIntoEmptyNeighboursAndWideNumbersShowHashes) {
    put(1, 1, "A rather long description of things");
    put(1, 4, "x");
    put(2, 3, "123456789012");
    put(2, 2, "right");
    select(2, 2, 2, 2);
    engine::SSSETALIGNMENT(hss, 3, 2, 0);
    // Widths are given in 1/256 of a character. Two characters make 14.25 points, too narrow for
    // the twelve digits in C2; D2 is empty, but a number does not run on into it as a text would.
    engine::SSSETCOLWIDTH(hss, 3, 3, 2 * 256, 0);
    print();

    const Text* longText = text("A rather long description of things");
    ASSERT_TRUE(longText);
    const double colC = 2 * 5.25 + 3.75;
    EXPECT_DOUBLE_EQ(longText->box.width, 2 * kColA + colC - 4)
        << "over B1 and C1, up to D1 that holds text";
    EXPECT_TRUE(longText->layout.clip);

    bool hashes = false;
    // Empty texts must be ruled out first: they hold no character other than '#' either and would
    // pass the search.
    for (const Text& t : all<Text>())
        if (!t.text.empty() && t.text.find_first_not_of('#') == std::string::npos) hashes = true;
    EXPECT_TRUE(hashes) << "a number wider than its column";
    ASSERT_TRUE(text("right"));
    EXPECT_EQ(text("right")->layout.hAlign, PrintHAlign::Right);
    EXPECT_EQ(text("right")->layout.vAlign, PrintVAlign::Top);
}

TEST_F(PageDrawing, BordersGridlinesHeaderFooterAndScale) {
    put(1, 1, "a");
    put(2, 2, "b");
    select(1, 1, 1, 2);
    engine::SSSETBORDER(hss, 1, 0, 0, 0, engine::rgb(0, 0, 255), 0);
    engine::SSSETTITLE(hss, "Book");
    sheet().pageSetup().header = "&F page &P of &N";
    sheet().pageSetup().footer = "";
    print();

    auto lines = all<Line>();
    // The outline of A1:B1: top and bottom of both cells, left of A1, right of B1.
    ASSERT_EQ(lines.size(), 6u);
    for (const Line& l : lines) {
        EXPECT_EQ(l.pen.color, 0xFF0000u);
        EXPECT_EQ(l.pen.style, PrintLineStyle::Solid);
    }
    EXPECT_EQ(lines[0].y1, 72);
    const Text* header = text("Book page 1 of 1");
    ASSERT_TRUE(header);
    EXPECT_DOUBLE_EQ(header->box.y, 36) << "half an inch from the top";
    EXPECT_EQ(header->layout.hAlign, PrintHAlign::Center);
    EXPECT_EQ(text("Page 1"), nullptr) << "no footer";

    // The checks below read the second print. Margins keep their size at half scale, while cells,
    // inset and font shrink: "b" sits at 54 + 25.5 + 1 and is set in 5 points.
    sheet().pageSetup().printGridlines = true;
    sheet().pageSetup().scalePercent = 50;
    print();
    int grey = 0;
    // Counted by colour, because A1:B1 still has its blue border.
    for (const Line& l : all<Line>()) grey += l.pen.color == 0xC0C0C0;
    EXPECT_EQ(grey, 3 + 3) << "three horizontal and three vertical lines round A1:B2";
    EXPECT_DOUBLE_EQ(text("b")->box.x, 54 + kColA / 2 + 1);
    EXPECT_DOUBLE_EQ(text("b")->box.y, 72 + kRow / 2);
    EXPECT_DOUBLE_EQ(text("b")->font.pointSize, 5);
}

TEST_F(PageDrawing, HeadingsAndCentringOnThePaper) {
    put(1, 1, "a");
    sheet().setColText(1, "Date");
    sheet().pageSetup().printHeadings = true;
    sheet().pageSetup().centerHorizontally = true;
    print();
    ASSERT_TRUE(text("Date")) << "the column's own heading text";
    ASSERT_TRUE(text("1"));
    const Text* a = text("a");
    ASSERT_TRUE(a);
    const double body = 612 - 54 - 54;
    // (504 - 51) / 2 = 226.5 points on each side: the row numbers do not count in the width that
    // is centred.
    EXPECT_DOUBLE_EQ(a->box.x, 54 + (body - kColA) / 2 + 2);
    EXPECT_DOUBLE_EQ(a->box.y, 72) << "headings go in the margin";
    EXPECT_DOUBLE_EQ(text("Date")->box.y, 72 - 13);
    // Taking the 2-point inset off the text's box gives the left edge of the cell, where the
    // 30-point row number ends.
    EXPECT_DOUBLE_EQ(text("1")->box.x, a->box.x - 2 - 30) << "row numbers left of the cells";
}

TEST_F(PageDrawing, TextsRunOnOnlyAsFarAsTheyNeedAndOverCellsThatShowNothing) {
    put(1, 1, "short");
    put(2, 1, "A rather long description of things");
    put(2, 2, "0");
    put(3, 6, "end");  // the page reaches column F
    engine::SSSETSHOWZEROVALUES(hss, 0);
    print();

    ASSERT_TRUE(text("short"));
    EXPECT_DOUBLE_EQ(text("short")->box.width, kColA - 4) << "fits its own cell";
    const Text* longText = text("A rather long description of things");
    ASSERT_TRUE(longText);
    // The box ends with D2 at 200 points, although E2 and F2 are empty as well.
    EXPECT_DOUBLE_EQ(longText->box.width, 4 * kColA - 4)
        << "over B2, whose zero is not shown, and on to D2, where it fits";
}
