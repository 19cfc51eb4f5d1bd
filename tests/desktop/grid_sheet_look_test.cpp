// A styled sheet in the desktop grid: a screenshot to look at, and the
// view's switches as the widget shows them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>

#include "desktop_app.h"
#include "engine/view/sheet_controls.h"
#include "platform/core/dialog.h"
#include "platform/core/library_control.h"
#include "platform/core/resources.h"
#include "platform/qt/desktop_host.h"
#include "styled_sheet.h"

using namespace platform;

namespace {

constexpr int kSheetDialog = 310;

// Gives each test a host, a dialog and a freshly filled sheet of its own, so switches set by one
// test do not reach the next. Tests change the sheet through its handle or the view's properties,
// run the pending events and then look at the widgets.
class GridSheetLook : public testing::Test {
  protected:
    static void SetUpTestSuite() { desktop_test::app(); }
    void SetUp() override {
        // The host and the sheet controls are set up before Create(), which makes the dialog's
        // controls, and widget() later finds their widgets through this same host.
        installHost(&host);
        engine::view::RegisterSheetControls();
        DialogResource d;
        d.caption = "Ann's Bakery";
        d.style |= style::Visible;
        d.place = {0, 0, 384, 236};
        d.controls = {
            ControlResource::of(ControlKind::Library, 102, "", {2, 2, 380, 12},
                                style::Visible | style::Child, "VTSS.VBX;SSEdit;Edit102"),
            ControlResource::of(ControlKind::Library, 101, "", {2, 16, 380, 218},
                                style::Visible | style::Child | style::TabStop,
                                "VTSS.VBX;SSView;Sheet101"),
        };
        resources().addDialog(kSheetDialog, d);
        dialog = std::make_unique<TDialog>(nullptr, kSheetDialog);
        ASSERT_TRUE(dialog->Create());
        view = static_cast<TVbxControl*>(dialog->GetDlgItem(101));
        long handle = 0;
        // The sheet comes from the view's SS property instead of createSheet(), so the fixture
        // does not release it.
        ASSERT_TRUE(view->GetProp("SS", handle));
        sheet = engine::SSHandle(handle);
        desktop_test::fillStyledSheet(sheet);
        // Lets Qt carry out the pending layout and repainting before a test reads text or pixels.
        QApplication::processEvents();
    }
    void TearDown() override {
        // The dialog goes while its host is still installed; view and sheet must not be used after
        // this.
        dialog.reset();
        installHost(nullptr);
    }
    QWidget* widget(int id) { return host.views().widget(dialog->GetDlgItem(id)->GetHandle()); }
    // Returns null if the view has no scroll bar of that orientation.
    QScrollBar* bar(Qt::Orientation o) {
        for (QScrollBar* b : widget(101)->findChildren<QScrollBar*>())
            if (b->orientation() == o) return b;
        return nullptr;
    }

    qt::DesktopHost host;
    std::unique_ptr<TDialog> dialog;
    TVbxControl* view = nullptr;
    engine::SSHandle sheet = 0;
};

TEST_F(GridSheetLook, AStyledSheetAsTheUserSeesIt) {
    auto* line = qobject_cast<QLineEdit*>(widget(102));
    ASSERT_NE(line, nullptr);
    // fillStyledSheet leaves B5 active, the text of its second booking.
    EXPECT_EQ(line->text(), "Telephone") << "the active cell's entry";
    const QImage shot = widget(101)->grab().toImage();
    desktop_test::saveScreenshot(*host.views().widget(dialog->GetHandle()),
                                 "desktop_grid_styled.png");
    // Heading row 3 filled; column C starts after the headings, A and B.
    const int headings = 40, cLeft = headings + 77 + 168, row3Top = 18 + 26 + 17;
    // Columns come out at 7 pixels per character, so A's 11 give 77 and B's 24 give 168. The pixel
    // tested is (288, 65), just inside C3, and its colour is the heading fill set by
    // fillStyledSheet.
    EXPECT_EQ(shot.pixel(cLeft + 3, row3Top + 4), qRgb(54, 96, 146));
    ASSERT_NE(bar(Qt::Vertical), nullptr);
    EXPECT_TRUE(bar(Qt::Vertical)->isVisible());
}

TEST_F(GridSheetLook, SwitchesAndTheLastRow) {
    engine::SSSETSHOWVSCROLLBAR(sheet, 0);
    engine::SSSETSHOWCOLHEADING(sheet, 0);
    engine::SSSETSHOWROWHEADING(sheet, 0);
    QApplication::processEvents();
    EXPECT_FALSE(bar(Qt::Vertical)->isVisible());
    EXPECT_TRUE(bar(Qt::Horizontal)->isVisible());
    // The title's navy text now starts at the very left.
    const QImage shot = widget(101)->grab().toImage();
    bool navy = false;
    // With both headings gone A1 starts at (0, 0) and is 26 pixels tall. The area searched is as
    // wide as the row headings were, and the title's rgb(0, 0, 128) meets both limits.
    for (int x = 0; x < 40 && !navy; ++x)
        for (int y = 0; y < 26 && !navy; ++y)
            navy = qBlue(shot.pixel(x, y)) > 100 && qRed(shot.pixel(x, y)) < 60;
    EXPECT_TRUE(navy);

    engine::SSSETSHOWVSCROLLBAR(sheet, 2);
    view->SetProp("TopRow", 16384L);
    QApplication::processEvents();
    // The bar counts in rows, and its maximum is the last row itself, not the last row less a
    // page: row 16384 can be scrolled to the top.
    EXPECT_EQ(bar(Qt::Vertical)->value(), 16384);
    EXPECT_EQ(bar(Qt::Vertical)->maximum(), 16384);
}

TEST_F(GridSheetLook, FormulasViewAndZeroValuesRepaintTheirCells) {
    // Column D and rows 9 (the voided $0.00) and 12 (TOTAL) as laid out.
    const int dLeft = 40 + 77 + 168 + 70, row9 = 18 + 26 + 17 + 20 + 5 * 17, row12 = row9 + 3 * 17;
    // This gives dLeft 355, row9 166 and row12 217. D is 13 * 7 = 91 pixels wide and the rows 17
    // tall, so 89 by 15 starting one pixel in leaves out the lines around the cell.
    const QRect voided(dLeft + 1, row9 + 1, 89, 15), total(dLeft + 1, row12 + 1, 89, 15);
    // Grabs only the given cell, so changes elsewhere in the sheet cannot decide a comparison.
    auto shot = [this](const QRect& r) { return widget(101)->grab(r).toImage(); };
    const QImage zeroShown = shot(voided), sumShown = shot(total);
    engine::SSSETSHOWZEROVALUES(sheet, 0);
    engine::SSSETSHOWFORMULAS(sheet, 1);
    QApplication::processEvents();
    EXPECT_NE(shot(voided), zeroShown) << "the zero is gone";
    EXPECT_NE(shot(total), sumShown) << "the formula shows instead of its sum";
    engine::SSSETSHOWFORMULAS(sheet, 0);
    engine::SSSETSHOWZEROVALUES(sheet, 1);
    QApplication::processEvents();
    // Compares whole pictures, so switching back has to restore the cells pixel for pixel.
    EXPECT_EQ(shot(voided), zeroShown);
    EXPECT_EQ(shot(total), sumShown);
}

}  // namespace
