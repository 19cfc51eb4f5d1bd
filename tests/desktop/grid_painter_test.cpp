// What the grid paints, read back from the pixels.
#include "platform/qt/grid_painter.h"

#include <gtest/gtest.h>

#include <QImage>

#include "desktop_app.h"
#include "fake_grid.h"

using namespace platform;
using platform::qt::GridLayout;
using platform::qt::GridPainter;

namespace {

constexpr GridColor kRed = 0x0000FF;  // 0x00BBGGRR
// Here blue is the high byte, the reverse of Qt's QRgb, so a cell painted kBlue reads back as
// qRgb(0, 0, 255).
constexpr GridColor kBlue = 0xFF0000;

// The image holds the headings plus six columns and ten rows of default size: 40 + 6 * 60 = 400
// and 18 + 10 * 20 = 218. app() comes first because QPainter can draw text only once a
// QGuiApplication exists.
QImage paint(const desktop_test::FakeGrid& grid) {
    desktop_test::app();
    QImage image(400, 218, QImage::Format_RGB32);
    // Magenta instead of white, so that an area left unpainted cannot pass for a white cell. Its
    // grey value is 127, which isInk() counts as ink, so the checks for empty areas would notice
    // it too.
    image.fill(Qt::magenta);
    QPainter p(&image);
    GridPainter painter;
    painter.paint(p, grid, GridLayout::of(grid, image.rect()));
    return image;
}

bool isRed(QRgb c) {
    return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60;
}
// qGray weighs red, green and blue 11, 16 and 5 out of 32. Black text gives 0 and even pure blue
// only 39, while the gridlines, expected between 150 and 240, stay below notice.
bool isInk(QRgb c) {
    return qGray(c) < 128;
}
// QRect::right() and bottom() are the last column and row inside the rectangle, hence <=. The
// rectangle has to lie within the image.
bool anyInk(const QImage& image, const QRect& r) {
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (isInk(image.pixel(x, y))) return true;
    return false;
}

// B2 spans x 100..159, y 38..57 (headings 40 by 18, cells 60 by 20); its
// bottom side lies on row 57, its right side on column 159.
TEST(GridPainter, BorderStylesOnTheLineBetweenCells) {
    struct Case {
        GridLineStyle style;
        // The same offsets serve the right side, counted in columns. For a broken style the list
        // stays empty, so every offset but 0 must show no red at all.
        std::vector<int> redRows;  // offsets from the line that are red all along
        bool broken;               // the line has gaps
    };
    const Case cases[] = {
        {GridLineStyle::Thin, {0}, false},         {GridLineStyle::Medium, {-1, 0}, false},
        {GridLineStyle::Thick, {-1, 0, 1}, false}, {GridLineStyle::Double, {-1, 1}, false},
        {GridLineStyle::Dashed, {}, true},         {GridLineStyle::Dotted, {}, true},
        {GridLineStyle::Hair, {}, true},
    };
    for (const Case& c : cases) {
        desktop_test::FakeGrid grid;
        GridCell cell;
        cell.borders.bottom = {c.style, kRed};
        cell.borders.right = {c.style, kRed};
        grid.cells[{2, 2}] = cell;
        // Column 9 would start at x 520, beyond the 400 pixels of the image, so no active cell
        // frame or tint mixes with the borders.
        grid.active = {9, 9};
        grid.ranges = {{9, 9, 9, 9}};
        const QImage image = paint(grid);
        // One pixel more on each side than the widest style needs, which catches a line drawn too
        // thick or shifted.
        for (int offset = -2; offset <= 2; ++offset) {
            const bool expected =
                std::find(c.redRows.begin(), c.redRows.end(), offset) != c.redRows.end();
            int red = 0, redAcross = 0;
            // 56 columns of B2's 60. The ends are left out because the right border, up to three
            // pixels wide, covers columns 158 to 160 and would add red of its own.
            for (int x = 102; x < 158; ++x) red += isRed(image.pixel(x, 57 + offset));
            // 16 rows, clear of the bottom border on rows 56 to 58 for the same reason.
            for (int y = 40; y < 56; ++y) redAcross += isRed(image.pixel(159 + offset, y));
            // Only the line itself has gaps to measure. The bounds are loose, so the exact dash
            // pattern may change; the neighbouring offsets go on to the exact checks below.
            if (c.broken && offset == 0) {
                EXPECT_GT(red, 5) << int(c.style);
                EXPECT_LT(red, 50) << int(c.style) << ": gaps in the line";
                EXPECT_GT(redAcross, 3) << int(c.style);
                EXPECT_LT(redAcross, 14) << int(c.style);
                continue;
            }
            EXPECT_EQ(red, expected ? 56 : 0) << int(c.style) << " bottom, offset " << offset;
            EXPECT_EQ(redAcross, expected ? 16 : 0) << int(c.style) << " right, offset " << offset;
        }
    }
}

// Paints the same grid twice: first with A1 free to run over empty neighbours, then with B1 filled
// and the gridlines off.
TEST(GridPainter, GridlinesBackgroundsAndTextsRunningOn) {
    desktop_test::FakeGrid grid;
    grid.active = {9, 9};
    grid.ranges = {{9, 9, 9, 9}};
    GridCell fill;
    fill.background = kBlue;
    grid.cells[{3, 3}] = fill;  // C3: x 160..219, y 58..77
    GridCell runsOn;
    runsOn.text = "A text far wider than its cell";
    runsOn.overflow = true;
    grid.cells[{1, 1}] = runsOn;  // A1 over B1 and C1
    GridCell number = runsOn;
    number.text = "123456789012345";
    number.overflow = false;
    number.numeric = true;
    number.hAlign = GridHAlign::Right;
    grid.cells[{5, 1}] = number;  // A5, with B5 empty

    QImage image = paint(grid);
    const QRgb gridline = image.pixel(99, 50);  // between A2 and B2
    EXPECT_LT(qGray(gridline), 240);
    EXPECT_GT(qGray(gridline), 150);
    EXPECT_EQ(image.pixel(219, 70), qRgb(0, 0, 255)) << "a filled cell hides its gridline";
    EXPECT_EQ(image.pixel(190, 70), qRgb(0, 0, 255));
    EXPECT_TRUE(anyInk(image, QRect(100, 19, 60, 18))) << "A1's text runs on into B1";
    // Column 99 is where A1 meets B1. The pixel taken from row 2 serves as the reference for what
    // a gridline looks like.
    for (int y = 19; y < 37; ++y)
        EXPECT_NE(image.pixel(99, y), gridline) << "no gridline under the text, y " << y;
    EXPECT_TRUE(anyInk(image, QRect(42, 99, 56, 18))) << "the number shows as # in A5";
    EXPECT_FALSE(anyInk(image, QRect(101, 99, 58, 18))) << "a number never runs on";

    grid.cells[{1, 2}].text = "B";
    grid.shown.gridlines = false;
    image = paint(grid);
    // The rectangle starts 20 pixels into B1 to pass over B1's own letter, so ink found here would
    // have to come from A1.
    EXPECT_FALSE(anyInk(image, QRect(120, 19, 38, 18))) << "A1's text stops at a full neighbour";
    EXPECT_EQ(image.pixel(99, 50), qRgb(255, 255, 255)) << "gridlines off";
}

TEST(GridPainter, FilledAndWrappedTexts) {
    desktop_test::FakeGrid grid;
    grid.active = {9, 9};
    grid.ranges = {{9, 9, 9, 9}};
    GridCell fill;
    fill.text = "=";
    fill.hAlign = GridHAlign::Fill;
    grid.cells[{2, 2}] = fill;  // B2: x 100..159, y 38..57
    GridCell wrapped;
    wrapped.text = "one two three four";
    wrapped.wrap = true;
    grid.cells[{4, 2}] = wrapped;  // B4, 60 pixels tall: y 78..137
    // Rows 1 to 3 keep 20 pixels, so row 4 starts at 18 + 3 * 20 = 78 and ends at 137.
    grid.rowHeights[4] = 60;
    const QImage image = paint(grid);
    EXPECT_TRUE(anyInk(image, QRect(102, 40, 10, 16))) << "the fill starts at the left";
    // A single "=" would leave ink at the left end only; ink at both ends shows that it was
    // repeated across the cell.
    EXPECT_TRUE(anyInk(image, QRect(146, 40, 12, 16))) << "and repeats to the right";
    EXPECT_TRUE(anyInk(image, QRect(102, 95, 56, 20))) << "a wrapped line above the last";
    EXPECT_TRUE(anyInk(image, QRect(102, 118, 56, 18))) << "the last line at the bottom";
    EXPECT_FALSE(anyInk(image, QRect(162, 80, 56, 56))) << "wrapped texts never run on";
}

TEST(GridPainter, TextsRunOnFromLeftOfTheShownColumns) {
    desktop_test::FakeGrid grid;
    // B now starts right after the headings, so B1 spans x 40..99 and C1 x 100..159. A1 itself
    // lies wholly outside the picture, yet its text must still be found and drawn.
    grid.top = {1, 2};  // column A scrolled out of sight
    grid.active = {9, 9};
    grid.ranges = {{9, 9, 9, 9}};
    GridCell title;
    title.text = "A title far wider than its cell, running on";
    title.overflow = true;
    grid.cells[{1, 1}] = title;
    // Keeps overflow set: the text stays in A2 because it is short, not because it may not run on.
    GridCell fits = title;
    fits.text = "ab";
    grid.cells[{2, 1}] = fits;
    QImage image = paint(grid);
    EXPECT_TRUE(anyInk(image, QRect(40, 19, 120, 18))) << "A1's text shows in B1 and C1";
    EXPECT_FALSE(anyInk(image, QRect(40, 39, 120, 18))) << "A2's text ends inside A2";
    // A blank counts as content though it draws nothing, so any ink left in the row would be A1's.
    grid.cells[{1, 2}].text = " ";
    image = paint(grid);
    EXPECT_FALSE(anyInk(image, QRect(40, 19, 120, 18))) << "B1 is not empty";
}

TEST(GridPainter, SelectionActiveCellAndEditor) {
    desktop_test::FakeGrid grid;
    grid.active = {2, 2};
    grid.ranges = {{2, 2, 4, 4}};
    QImage image = paint(grid);
    EXPECT_EQ(image.pixel(130, 48), qRgb(255, 255, 255)) << "the active cell stays clear";
    const QRgb chosen = image.pixel(190, 68);  // C3
    EXPECT_GT(qBlue(chosen), qRed(chosen)) << "the rest of the range is tinted";
    EXPECT_LT(qRed(chosen), 250);
    // Three columns around x 100, where B2 begins, so the frame is found whether it lies just
    // inside or just outside the cell.
    EXPECT_TRUE(anyInk(image, QRect(98, 36, 3, 24))) << "the active cell's frame";
    EXPECT_NE(image.pixel(60, 9), image.pixel(120, 9)) << "chosen column headings are marked";

    grid.edit = {true, {2, 2}, "42", 2};
    image = paint(grid);
    EXPECT_TRUE(anyInk(image, QRect(103, 40, 40, 16))) << "the editor's text and caret";
    EXPECT_EQ(image.pixel(155, 48), qRgb(255, 255, 255));
    grid.edit = {true, {2, 2}, "", 0};
    image = paint(grid);
    EXPECT_TRUE(anyInk(image, QRect(101, 40, 8, 16))) << "the caret of an empty edit";

    // Row 0 stands for the column headings, so {0, 2} edits the heading at x 100..159, y 0..17.
    grid.edit = {true, {0, 2}, "Debit", 5};  // the text of B's heading
    image = paint(grid);
    EXPECT_TRUE(anyInk(image, QRect(101, 1, 56, 15))) << "the heading's editor";
    // White here means that the editor covers the heading's own background; x 210 below lies in
    // C's heading.
    EXPECT_EQ(image.pixel(150, 9), qRgb(255, 255, 255));
    EXPECT_NE(image.pixel(210, 9), qRgb(255, 255, 255)) << "the next heading as it was";
}

}  // namespace
