// The main window on the desktop as a user first sees it, and with a menu
// open showing the highlighted item's hint.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "main_window_fixture.h"
#include "../desktop/desktop_app.h"
#include "../desktop/user_steps.h"
#include "app/jss_dlg.h"
#include "app/owl_main.h"
#include "app/sdi_frame.h"
#include "app/shell_globals.h"
#include "platform/core/edit.h"
#include "platform/core/grid_presentation.h"
#include "platform/core/key_state.h"
#include "platform/qt/desktop_host.h"
#include "platform/qt/status_bar_view.h"
#include "platform/qt/tool_bar_view.h"

using namespace platform;
using namespace platform::qt;
namespace fs = std::filesystem;

namespace {

using desktop_test::MainWindow;

int topLevelMenus(QMenuBar* bar) {
    int count = 0;
    for (QAction* a : bar->actions())
        if (!a->isSeparator() && a->menu()) ++count;
    if (auto* right = qobject_cast<QMenuBar*>(bar->cornerWidget(Qt::TopRightCorner)))
        for (QAction* a : right->actions())
            if (!a->isSeparator() && a->menu()) ++count;
    return count;
}

TEST_F(MainWindow, FirstSightThenAnOpenMenuWithItsHint) {
    steps.then([&] {
        ASSERT_NE(frame, nullptr);
        ASSERT_TRUE(frameWidget()->isVisible());
        EXPECT_EQ(frameWidget()->windowTitle(), "VELM - untitled");
        EXPECT_EQ(topLevelMenus(menuBar()), 11);
        // At (2, 5), sized round the sheet dialog, then 30 pixels taller.
        const Rect placed = frame->GetRect();
        const Rect dialog = pSSdlg->ToPixels(Rect{0, 0, 359, 229});
        EXPECT_EQ(placed.x, 2);
        EXPECT_EQ(placed.y, 5);
        EXPECT_EQ(placed.width, dialog.width);
        EXPECT_EQ(placed.height, dialog.height + TDecoratedFrame::ToolBarHeight +
                                     TDecoratedFrame::StatusBarHeight + 30);
        int buttons = 0;
        for (const Gadget& g : frame->GetToolBar()->Gadgets())
            if (g.kind == Gadget::Kind::Button) ++buttons;
        EXPECT_EQ(buttons, 16);
        auto* tools = dynamic_cast<ToolBarView*>(widgetOf(frame->GetToolBar()));
        ASSERT_NE(tools, nullptr);
        EXPECT_FALSE(tools->buttonEnabled(1));  // Save: nothing changed yet
        EXPECT_TRUE(tools->buttonEnabled(0));   // Open
        auto* status = dynamic_cast<StatusBarView*>(widgetOf(frame->GetStatusBar()));
        ASSERT_NE(status, nullptr);
        EXPECT_EQ(status->fieldText(180), "Tab=Focus F2=edit c.");
        EXPECT_EQ(status->fieldText(175), "Click/Arrow/Tab");
        ASSERT_NE(pEDbar, nullptr);
        EXPECT_TRUE(widgetOf(pEDbar)->isVisible());
        EXPECT_TRUE(widgetOf(pSSview)->isVisible());
        char entry[255] = "";
        engine::SSGETENTRYRC(hview, 4, 2, entry, sizeof entry);
        EXPECT_STREQ(entry, "VELM - Business Accounting");
        auto* grid = dynamic_cast<GridPresentation*>(pSSview->Model());
        ASSERT_NE(grid, nullptr);
        const char* headings[] = {"A: Date",  "B: Description", "C: Code",
                                  "D: Debit", "E: Adj Debit",   "F: Credit"};
        for (int col = 1; col <= 6; ++col) EXPECT_EQ(grid->colHeading(col), headings[col - 1]);
        EXPECT_EQ(grid->colHeading(7), "G");
        EXPECT_FALSE(grid->switches().hScrollBar);
        saveScreen(nullptr, "desktop_app_main_window.png");
        // Wider, so the hint area of the status bar shows the whole hint.
        frameWidget()->resize(800, frameWidget()->height());
    });
    steps.then([&] {
        QTest::mouseClick(menuBar(), Qt::LeftButton, {},
                          menuBar()->actionGeometry(menuBar()->actions()[0]).center());
    });
    steps.then([&] {
        QMenu* file = menuBar()->actions()[0]->menu();
        ASSERT_TRUE(file->isVisible());
        QAction* openAccount = nullptr;
        for (QAction* a : file->actions())
            if (a->text().startsWith("&Open Account")) openAccount = a;
        ASSERT_NE(openAccount, nullptr);
        file->setActiveAction(openAccount);
    });
    steps.then([&] {
        EXPECT_EQ(frame->GetStatusBar()->HintText(), "Open an existing VELM account directory");
        saveScreen(menuBar()->actions()[0]->menu(), "desktop_app_open_menu.png");
        menuBar()->actions()[0]->menu()->close();
    });
    steps.then([&] { frameWidget()->close(); });
    EXPECT_EQ(run(), 0);
}

TEST_F(MainWindow, ResizingLaysOutTheSheetDialogAndItsControls) {
    steps.then([&] { frameWidget()->resize(800, 600); });
    steps.then([&] {
        const Rect area = frame->GetClientRect();
        const int W = area.width, H = area.height;
        EXPECT_EQ(pSSdlg->GetRect(), (Rect{0, 30, W, H - 52}));
        EXPECT_EQ(pSSview->GetRect(), (Rect{0, 28, W - 2, H - 81}));
        EXPECT_EQ(pEDbar->GetRect(), (Rect{48, 4, W - 54, 20}));
        EXPECT_EQ(pSSedit->GetRect(), (Rect{48, 4, W - 54, 20}));
        EXPECT_EQ(pBNx->GetRect(), (Rect{4, 4, 10, 12}));
        EXPECT_EQ(pBNcheck->GetRect(), (Rect{25, 4, 10, 12}));
        frameWidget()->close();
    });
    EXPECT_EQ(run(), 0);
}

long interval(TVbxControl* marquee) {
    long value = 0;
    marquee->GetProp("Interval", value);
    return value;
}

// Typing in the edit bar on the desktop: the cell follows, the marquees
// speed up, Enter commits and closing then asks to save.
TEST_F(MainWindow, ABarEditFromTheKeyboard) {
    steps.then([&] {
        QWidget* bar = widgetOf(pEDbar);
        QTest::mouseClick(bar, Qt::LeftButton);
        QTest::keyClicks(bar, "rent");
    });
    steps.then([&] {
        char entry[255] = "";
        engine::SSGETENTRYRC(hview, 1, 1, entry, sizeof entry);
        EXPECT_STREQ(entry, "rent");
        EXPECT_EQ(interval(pBNx), 1000);
        EXPECT_EQ(interval(pBNcheck), 1000);
        EXPECT_EQ(frame->GetStatusBar()->FieldText(180), "Esc=Cancel Tab/Enter=OK bar");
        EXPECT_EQ(IsSSModified, 0);
        QTest::keyClick(widgetOf(pEDbar), Qt::Key_Return);
    });
    steps.then([&] {
        EXPECT_EQ(interval(pBNx), 15000);
        EXPECT_EQ(IsSSModified, 1);
        EXPECT_EQ(frame->GetStatusBar()->FieldText(180), "F2/Tab=edit Arrows=move  c.");
        frameWidget()->close();
    });
    steps.then([&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), "SS Save Warning");
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(run(), 0);
}

// A file named on the command line stays in view over the welcome sheet.
TEST_F(MainWindow, StartUpFileStaysInView) {
    const std::string book = (dir / "book.vts").string();
    steps.then([&] {
        frame->CmFileNew();
        EXPECT_EQ(engine::SSSETENTRYRC(hview, 4, 2, "Office rent"), 0);
        EXPECT_EQ(engine::SSSETENTRYRC(hview, 4, 4, "450.25"), 0);
        EXPECT_EQ(engine::SSWRITE(hview, book.c_str(), 1), 0);
        frameWidget()->close();
    });
    EXPECT_EQ(run(), 0);

    steps.then([&] {
        EXPECT_EQ(frameWidget()->windowTitle().toStdString(), "VELM - " + book);
        char entry[255] = "";
        engine::SSGETENTRYRC(hview, 4, 2, entry, sizeof entry);
        EXPECT_STREQ(entry, "Office rent");
        engine::SSGETENTRYRC(hview, 2, 2, entry, sizeof entry);
        EXPECT_STREQ(entry, "");  // no welcome text
        saveScreen(nullptr, "desktop_app_start_up_file.png");
        frameWidget()->close();
    });
    EXPECT_EQ(run(book.c_str()), 0);
}

}  // namespace
