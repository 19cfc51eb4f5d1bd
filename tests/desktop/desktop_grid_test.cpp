// The sheet view on the desktop: the grid painted from the engine's view
// control, driven by keys, clicks and the wheel.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include "desktop_app.h"
#include "engine/api/engine_calls.h"
#include "engine/view/sheet_controls.h"
#include "platform/core/dialog.h"
#include "platform/core/grid_presentation.h"
#include "platform/core/key_state.h"
#include "platform/qt/desktop_host.h"
#include "test_frame.h"
#include "user_steps.h"

using namespace platform;
using namespace platform::qt;

namespace {

constexpr int kSheetDialog = 210;

// Registers the dialog that the fixture opens: control 102 is the edit line and 101 the sheet
// view. viewControl() and the steps find the controls by these ids, so the ids here and there must
// change together. Only the view is a tab stop.
void registerSheetDialog() {
    DialogResource d;
    d.caption = "Sheet";
    d.place = {10, 10, 300, 170};
    d.controls = {
        ControlResource::of(ControlKind::Library, 102, "", {4, 4, 292, 12},
                            style::Visible | style::Child, "VTSS.VBX;SSEdit;Edit102"),
        ControlResource::of(ControlKind::Library, 101, "", {4, 20, 292, 146},
                            style::Visible | style::Child | style::TabStop,
                            "VTSS.VBX;SSView;Sheet101"),
    };
    resources().addDialog(kSheetDialog, d);
}

// A ledger-like sheet with fonts, borders and colours.
void fillSheet(engine::SSHandle h) {
    using namespace engine;
    SSSETENTRYRC(h, 1, 1, "Schedule C - Ledger");
    // The font, colour, currency and border calls name no cells; they follow a selection that
    // picks the range they work on. Moving one of them above its SSSETSELECTION formats the range
    // before it.
    SSSETSELECTION(h, 1, 1, 1, 1);
    SSSETFONT(h, "Arial", 14, 1, 0, 0, 0, 0x00800000, 0, 0);
    SSSETENTRYRC(h, 2, 1, "March 1996");
    SSSETSELECTION(h, 2, 1, 2, 1);
    SSSETFONT(h, "Times New Roman", 11, 0, 1, 0, 0, 0, 0, 0);
    // These land in rows 4 to 6, columns A to D, so D4:D6 holds 45.20, 12.99 and 1299, which the
    // TOTAL formula in D7 adds up to 1357.19.
    const char* rows[][4] = {{"3/1/1996", "Telephone", "e=tele", "45.20"},
                             {"3/4/1996", "Printer paper", "e=office", "12.99"},
                             {"3/9/1996", "Computer", "a=5yr", "1299"}};
    SSSETENTRYRC(h, 3, 1, "Date");
    SSSETENTRYRC(h, 3, 2, "Description");
    SSSETENTRYRC(h, 3, 3, "Code");
    SSSETENTRYRC(h, 3, 4, "Debit");
    SSSETSELECTION(h, 3, 1, 3, 4);
    SSSETFONT(h, "Arial", 10, 1, 0, 0, 0, 0, 0, 0);
    SSSETSELBACKCOLOR(h, 0x00C0C0C0);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) SSSETENTRYRC(h, 4 + r, 1 + c, rows[r][c]);
    SSSETENTRYRC(h, 7, 2, "TOTAL");
    SSSETENTRYRC(h, 7, 4, "=SUM(D4:D6)");
    SSSETSELECTION(h, 4, 4, 7, 4);
    SSFORMATCURRENCY2(h);
    SSSETSELECTION(h, 7, 1, 7, 4);
    SSSETFONT(h, "Arial", 10, 1, 0, 1, 0, 0x000000C0, 0, 0);
    SSSETSELBACKCOLOR(h, 0x00CCFFFF);
    SSSETSELECTION(h, 3, 1, 7, 4);
    SSSETBORDER(h, 2, 1, 1, 0, 0, 0x00808080);
    SSSETCOLWIDTH(h, 2, 2, 18 * 256, 0);
    SSSETCOLWIDTH(h, 4, 4, 12 * 256, 0);
    // The active cell goes back to A1 because the paint test next expects the edit line to show
    // A1's entry, the title.
    SSSETACTIVECELL(h, 1, 1);
}

// Runs the sheet dialog inside a real application loop while queued steps play the user. The
// dialog is modal and lives on the stack of onOpen, so the steps that touch it must run while
// Execute is still waiting there.
class DesktopGrid : public testing::Test {
  protected:
    static void SetUpTestSuite() { desktop_test::app(); }
    // The frame resources, the sheet control classes and the dialog resource have to be registered
    // before a step chooses the command that opens the dialog. The key state is reset so that no
    // key held in an earlier test carries over.
    void SetUp() override {
        desktop_test::registerFrameResources();
        engine::view::RegisterSheetControls();
        registerSheetDialog();
        keyState().reset();
        installHost(&host);
        app.onOpen = [this] {
            TDialog dialog(app.frame(), kSheetDialog);
            // The steps reach the dialog through this pointer. It is valid from here until Execute
            // returns, and is cleared before the dialog is destroyed.
            sheet = &dialog;
            dialog.Execute();
            sheet = nullptr;
        };
    }
    // TearDown runs before the fixture's members are destroyed, so the host is no longer installed
    // when it goes away.
    void TearDown() override { installHost(nullptr); }
    // Adds the closing steps after the test's own, then blocks in the application loop until the
    // frame closes. Call it last: the steps do nothing until it starts them. The final check
    // catches a loop that ended with steps left over.
    void run() {
        // Escape ends the modal dialog first, so that Execute returns and onOpen finishes before
        // the next step closes the frame.
        steps.then(
            [this] { QTest::keyClick(host.views().widget(sheet->GetHandle()), Qt::Key_Escape); });
        steps.then([this] { host.views().widget(app.frame()->GetHandle())->close(); });
        steps.start();
        app.Run();
        EXPECT_TRUE(steps.done());
    }
    TVbxControl* viewControl() { return static_cast<TVbxControl*>(sheet->GetDlgItem(101)); }
    QWidget* gridWidget() { return host.views().widget(viewControl()->GetHandle()); }
    // The control gives its engine handle as a long through the "SS" property, so it can be asked
    // for only while the dialog is open.
    engine::SSHandle handle() {
        long h = 0;
        viewControl()->GetProp("SS", h);
        return static_cast<engine::SSHandle>(h);
    }
    GridCellRef active() { return gridOf(*viewControl())->activeCell(); }
    // The centre of a cell as the grid lays it out.
    QPoint cellCentre(int row, int col) {
        // Adds up sizes from the top-left cell shown, after the headings, so the result follows
        // scrolling and sized columns. It holds for cells at or after the top-left one; for
        // earlier cells the loops add nothing and the point lies in the wrong place.
        GridPresentation* g = gridOf(*viewControl());
        int x = g->rowHeadingWidth(), y = g->colHeadingHeight();
        for (int c = g->topLeft().col; c < col; ++c) x += g->colWidth(c);
        for (int r = g->topLeft().row; r < row; ++r) y += g->rowHeight(r);
        return {x + g->colWidth(col) / 2, y + g->rowHeight(row) / 2};
    }

    // Members are destroyed in reverse order, so the host outlives the application and the steps
    // declared after it.
    DesktopHost host;
    desktop_test::FrameApp app;
    desktop_test::UserSteps steps;
    TDialog* sheet = nullptr;
};

TEST_F(DesktopGrid, PaintsTheSheetAndTakesKeysClicksAndTheWheel) {
    // The command is posted, so this step can return before the dialog's modal loop starts; the
    // later steps then run inside that loop.
    steps.then([this] { PostCommand(app.frame()->GetHandle(), 24332); });
    steps.then([this] {
        ASSERT_NE(sheet, nullptr);
        ASSERT_NE(gridOf(*viewControl()), nullptr);
        ASSERT_NE(gridWidget(), nullptr);
        EXPECT_EQ(gridWidget()->findChildren<QScrollBar*>().size(), 2);
        fillSheet(handle());
    });
    steps.then([this] {
        // The edit line shows the active cell's entry.
        auto* line =
            qobject_cast<QLineEdit*>(host.views().widget(sheet->GetDlgItem(102)->GetHandle()));
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->text(), "Schedule C - Ledger");
        desktop_test::saveScreenshot(*host.views().widget(sheet->GetHandle()), "desktop_grid.png");
        // Clicks, keys and the wheel go to the view through the core.
        QTest::mouseClick(gridWidget(), Qt::LeftButton, {}, cellCentre(9, 2));
    });
    steps.then([this] {
        // The click made B9 active. Down moves to B10, and the typed characters go there, which is
        // why the entry is later read from row 10, column 2.
        EXPECT_EQ(active(), (GridCellRef{9, 2}));
        QTest::keyClick(gridWidget(), Qt::Key_Down);
        QTest::keyClicks(gridWidget(), "42");
    });
    steps.then([this] {
        // Typing opened the in-cell editor; the edit line follows it.
        GridEditor editor = gridOf(*viewControl())->editor();
        EXPECT_TRUE(editor.active);
        EXPECT_EQ(editor.text, "42");
        auto* line =
            qobject_cast<QLineEdit*>(host.views().widget(sheet->GetDlgItem(102)->GetHandle()));
        EXPECT_EQ(line->text(), "42");
        desktop_test::saveScreenshot(*gridWidget(), "desktop_grid_editing.png");
        QTest::keyClick(gridWidget(), Qt::Key_Down);  // commits the typing and moves on
    });
    steps.then([this] {
        char entry[64] = "";
        engine::SSGETENTRYRC(handle(), 10, 2, entry, sizeof entry);
        EXPECT_STREQ(entry, "42");
        EXPECT_EQ(active(), (GridCellRef{11, 2}));
        // Row 11 would sit under the horizontal scroll bar, so the view has
        // moved down one row to keep it in sight.
        EXPECT_EQ(gridOf(*viewControl())->topLeft().row, 2);
        // One wheel notch towards the user is an angle of -120 in Qt. The pixel delta is left
        // null, so the angle alone carries the movement: the top row goes from 2 to 5.
        QWheelEvent wheel(QPointF(50, 50), gridWidget()->mapToGlobal(QPointF(50, 50)), QPoint(),
                          QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(gridWidget(), &wheel);
    });
    steps.then([this] {
        EXPECT_EQ(gridOf(*viewControl())->topLeft().row, 5) << "the wheel scrolls three rows";
        auto bars = gridWidget()->findChildren<QScrollBar*>();
        for (QScrollBar* bar : bars)
            if (bar->orientation() == Qt::Vertical) {
                // The vertical bar's value is the top row's number itself, counted from 1, with no
                // offset.
                EXPECT_EQ(bar->value(), 5);
            }
        // Shift and the wheel scroll sideways.
        QWheelEvent sideways(QPointF(50, 50), gridWidget()->mapToGlobal(QPointF(50, 50)), QPoint(),
                             QPoint(0, -120), Qt::NoButton, Qt::ShiftModifier, Qt::NoScrollPhase,
                             false);
        QCoreApplication::sendEvent(gridWidget(), &sideways);
    });
    // The sideways notch moves one column, from 1 to 2, and leaves the top row at 5.
    steps.then([this] { EXPECT_EQ(gridOf(*viewControl())->topLeft(), (GridCellRef{5, 2})); });
    run();
}

TEST_F(DesktopGrid, ADragHeldBelowTheCellsScrollsOnUntilReleased) {
    // The steps share this by reference: first the top row before the drag scrolls, later the top
    // row at release. The local stays alive because run() returns only after the loop ends.
    int startTop = 0;
    auto heldMove = [this](QPoint at) {
        // In a move event no button is the cause, so the held left button is given in the buttons
        // state; that state is what marks the move as a drag.
        QMouseEvent move(QEvent::MouseMove, at, gridWidget()->mapToGlobal(at), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(gridWidget(), &move);
    };
    steps.then([this] { PostCommand(app.frame()->GetHandle(), 24332); });
    steps.then([this] { QTest::mousePress(gridWidget(), Qt::LeftButton, {}, cellCentre(2, 2)); });
    steps.then([&] {
        startTop = gridOf(*viewControl())->topLeft().row;
        // Four pixels above the widget's lower edge is below the cells. The x stays in column 2,
        // so the drag pulls downwards only.
        heldMove(QPoint(cellCentre(2, 2).x(), gridWidget()->height() - 4));
    });
    // No mouse event is sent during these 600 milliseconds, so any further scrolling must come
    // from the view itself.
    for (int i = 0; i < 4; ++i) steps.then([] { QTest::qWait(150); });
    steps.then([&] {
        const int top = gridOf(*viewControl())->topLeft().row;
        EXPECT_GE(top, startTop + 3) << "the held drag went on by itself";
        int16_t r1 = 0, c1 = 0, r2 = 0, c2 = 0;
        engine::SSGETSELECTION(handle(), 0, &r1, &c1, &r2, &c2);
        // The pressed cell stays the anchor, so the first row is still 2 while the other end moves
        // down with the scrolling.
        EXPECT_EQ(r1, 2);
        EXPECT_GT(r2, top) << "the selection follows";
        QTest::mouseRelease(gridWidget(), Qt::LeftButton, {},
                            QPoint(cellCentre(2, 2).x(), gridWidget()->height() - 4));
        startTop = top;
    });
    for (int i = 0; i < 2; ++i) steps.then([] { QTest::qWait(150); });
    // After the release and 300 milliseconds more, the top row must be exactly the one noted at
    // release.
    steps.then([&] {
        EXPECT_EQ(gridOf(*viewControl())->topLeft().row, startTop) << "released: it stops";
    });
    run();
}

}  // namespace
