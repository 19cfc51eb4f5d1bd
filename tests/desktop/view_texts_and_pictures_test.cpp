// Pieces of the views: menu texts, pictures, text positions.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <utility>

#include "desktop_app.h"
#include "platform/qt/marquee_mark.h"
#include "platform/qt/menu_text.h"
#include "platform/qt/pictures.h"
#include "platform/qt/view.h"

using namespace platform;
using namespace platform::qt;

namespace {

TEST(DesktopMenuText, RightAlignedPartsAndMenuBarItems) {
    EXPECT_EQ(popupItemText("&Open...\bCtrl+O"), "&Open...\tCtrl+O");
    EXPECT_EQ(popupItemText("&Save\tCtrl+S"), "&Save\tCtrl+S");
    EXPECT_EQ(popupItemText("Fish && &Chips"), "Fish && &Chips");
    EXPECT_EQ(menuBarItemText("\b&Help"), "&Help");
    EXPECT_TRUE(menuBarItemRightAligned("\b&Help"));
    EXPECT_FALSE(menuBarItemRightAligned("&File"));
}

TEST(DesktopMarqueeMark, WordsNameTheMarkInAnyCase) {
    const std::pair<const char*, MarqueeMark> cases[] = {
        {"X", MarqueeMark::Cancel},      {"x", MarqueeMark::Cancel},
        {"Cancel", MarqueeMark::Cancel}, {"CHECK", MarqueeMark::Accept},
        {"check", MarqueeMark::Accept},  {"OK", MarqueeMark::Accept},
        {"Accept", MarqueeMark::Accept}, {"", MarqueeMark::None},
        {"XX", MarqueeMark::None},       {"IDC_MHMQ_X", MarqueeMark::None},
        {"BANNER", MarqueeMark::None},
    };
    for (const auto& [word, mark] : cases) EXPECT_EQ(markNamedBy(word), mark) << word;
}

TEST(DesktopMarqueeMark, NoMarkOrAnEmptyAreaPaintsNothing) {
    desktop_test::app();
    QImage image(20, 20, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintMarqueeMark(painter, image.rect(), MarqueeMark::None);
    paintMarqueeMark(painter, QRect(5, 5, 0, 0), MarqueeMark::Cancel);
    painter.end();
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) ASSERT_EQ(image.pixel(x, y), 0xFFFFFFFFu) << x << "," << y;
}

TEST(DesktopPictures, PaletteCharactersBecomePixelsAndDotsTransparency) {
    desktop_test::app();
    Bitmap b{3, 2, {"kwR", ".Bx"}};
    QImage image = imageFromBitmap(b);
    ASSERT_EQ(image.size(), QSize(3, 2));
    EXPECT_EQ(image.pixel(0, 0), 0xFF000000u);
    EXPECT_EQ(image.pixel(1, 0), 0xFFFFFFFFu);
    EXPECT_EQ(QColor(image.pixel(2, 0)).red(), 255);
    EXPECT_EQ(qAlpha(image.pixel(0, 1)), 0);
    EXPECT_EQ(QColor(image.pixel(1, 1)).blue(), 255);
    EXPECT_EQ(qAlpha(image.pixel(2, 1)), 0);  // not in the palette
    // Short rows leave the rest transparent rather than reading past them.
    QImage ragged = imageFromBitmap(Bitmap{4, 2, {"kk"}});
    EXPECT_EQ(qAlpha(ragged.pixel(3, 0)), 0);
    EXPECT_EQ(qAlpha(ragged.pixel(0, 1)), 0);
}

TEST(DesktopPictures, CursorsFromShapesAndResources) {
    desktop_test::app();
    resources().clear();
    CursorResource help{Bitmap{32, 32, std::vector<std::string>(32, std::string(32, 'k'))}, {5, 7}};
    resources().addCursor(24000, help);
    EXPECT_EQ(cursorFor(Cursor::arrow()).shape(), Qt::ArrowCursor);
    EXPECT_EQ(cursorFor(Cursor::hourglass()).shape(), Qt::WaitCursor);
    QCursor fromResource = cursorFor(Cursor{CursorShape::Resource, 24000});
    EXPECT_EQ(fromResource.shape(), Qt::BitmapCursor);
    EXPECT_EQ(fromResource.hotSpot(), QPoint(5, 7));
    EXPECT_EQ(cursorFor(Cursor{CursorShape::Resource, 1}).shape(), Qt::ArrowCursor);
    resources().clear();
}

TEST(DesktopTextPositions, ByteOffsetsAndQtPositionsRoundTrip) {
    struct Case {
        std::string text;
        bool multiLine;
        int bytePos;
        int qtPos;
    };
    const Case cases[] = {
        {"abc", false, 2, 2},
        {"abc", false, 9, 3},        // past the end: the end
        {"one\r\ntwo", true, 5, 4},  // "\r\n" is one line break in Qt
        {"one\r\ntwo", true, 8, 7},
        {"caf\xc3\xa9 au lait", false, 5, 4},  // two bytes, one character
        {"\xf0\x9f\x93\x92x", false, 4, 2},    // outside the basic plane: two units
    };
    for (const Case& c : cases) {
        EXPECT_EQ(qtPosition(c.text, c.bytePos, c.multiLine), c.qtPos) << c.text;
        int clamped = std::min<int>(c.bytePos, static_cast<int>(c.text.size()));
        EXPECT_EQ(bytePosition(c.text, c.qtPos, c.multiLine), clamped) << c.text;
    }
}

}  // namespace
