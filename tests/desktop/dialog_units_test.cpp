/*
 * Checks how dialog units become pixels and how the fonts behind them are chosen and measured. The
 * conversion is tried with fixed base units, so its results are exact. Tests that measure real
 * fonts compare sizes with each other, because exact widths depend on the installed fonts; they
 * first make the application object.
 */
#include "platform/qt/dialog_units.h"

#include <gtest/gtest.h>

#include <QFontInfo>

#include "desktop_app.h"
#include "platform/qt/desktop_host.h"

using namespace platform;
using namespace platform::qt;

namespace {

TEST(DesktopDialogUnits, ConvertsWithTheClassicFormula) {
    DialogBaseUnits units{6, 13};
    EXPECT_EQ(dialogUnitsToPixelsX(4, units), 6);
    EXPECT_EQ(dialogUnitsToPixelsX(10, units), 15);
    EXPECT_EQ(dialogUnitsToPixelsY(8, units), 13);
    // 14 * 13 / 8 is 22.75, and the fraction is dropped.
    EXPECT_EQ(dialogUnitsToPixelsY(14, units), 22);
    // Edges are converted, not widths, so adjacent controls stay adjacent.
    QRect a = dialogRectToPixels(5, 5, 3, 3, units);
    // The shared edge at 8 becomes 8 * 6 / 4 = 12 for both. Converting the width 3 by itself gives
    // 4, which would end the first rectangle at 11 and leave a gap.
    QRect b = dialogRectToPixels(8, 5, 3, 3, units);
    EXPECT_EQ(a.right() + 1, b.left());
    EXPECT_EQ(a, QRect(7, 8, 5, 5));
}

TEST(DesktopDialogUnits, BaseUnitsGrowWithTheFont) {
    desktop_test::app();
    DialogBaseUnits small = dialogBaseUnits(resourceFont("MS Sans Serif", 8));
    DialogBaseUnits large = dialogBaseUnits(resourceFont("MS Sans Serif", 14));
    EXPECT_GT(small.avgCharWidth, 3);
    EXPECT_GT(small.charHeight, 8);
    EXPECT_GT(large.avgCharWidth, small.avgCharWidth);
    EXPECT_GT(large.charHeight, small.charHeight);
}

TEST(DesktopDialogUnits, OldFacesFallBackToMetricCompatibleOnes) {
    desktop_test::app();
    // QFontInfo tells the font really found, not the one asked for.
    EXPECT_EQ(QFontInfo(resourceFont("Arial", 10)).family(), "Liberation Sans");
    EXPECT_EQ(QFontInfo(resourceFont("Courier New", 10)).family(), "Liberation Mono");
    EXPECT_EQ(resourceFont("", 0).pointSize(), 8);
}

}  // namespace

namespace {

TEST(DesktopDialogUnits, CharacterWidthsAreMeasuredFromTheRealFont) {
    desktop_test::app();
    platform::qt::DesktopHost host;
    LogFont arial;
    arial.faceName = "Arial";
    // A negative height asks for the character height without internal leading, by the Windows
    // convention.
    arial.height = -13;
    std::vector<int> widths = host.characterWidths(arial);
    ASSERT_EQ(widths.size(), 256u);
    EXPECT_EQ(widths[9], 0);
    EXPECT_GT(widths['W'], widths['i']);
    EXPECT_GT(widths[' '], 0);
    EXPECT_GT(widths[0xE9], 0);  // é
    LogFont big = arial;
    big.height = -26;
    EXPECT_GT(host.characterWidths(big)['W'], widths['W']);
    LogFont bold = arial;
    bold.weight = 700;
    EXPECT_GE(host.characterWidths(bold)['W'], widths['W']);
}

}  // namespace
