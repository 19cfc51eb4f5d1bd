// The desktop host presenting a decorated frame, and the user's input on it
// reaching the program as messages.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "desktop_app.h"
#include "platform/core/key_state.h"
#include "platform/qt/desktop_host.h"
#include "platform/qt/status_bar_view.h"
#include "platform/qt/tool_bar_view.h"
#include "test_frame.h"
#include "user_steps.h"

using namespace platform;
using namespace platform::qt;
using desktop_test::FrameApp;

namespace {

// Runs FrameApp, which records the messages it sees, under a host installed for one test. Steps
// act on the Qt widgets, and checks then read the recorded messages, the core's windows or the
// widgets. The lookup helpers need the frame's window to exist, so they belong inside steps.
class DesktopFrame : public testing::Test {
  protected:
    static void SetUpTestSuite() { desktop_test::app(); }
    void SetUp() override {
        desktop_test::registerFrameResources();
        keyState().reset();
        installHost(&host);
    }
    void TearDown() override { installHost(nullptr); }

    // Runs the program until its window is closed by the last step.
    void run() {
        // Queued behind the steps of the test, so each test calls run() as the last thing that
        // plays.
        steps.then([this] { frameWidget()->close(); });
        steps.start();
        app.Run();
        EXPECT_TRUE(steps.done()) << "the program ended before the user did";
    }

    QWidget* frameWidget() { return host.views().widget(app.frame()->GetHandle()); }
    ToolBarView* toolBar() {
        // Gives null if the window has no widget or one of another type.
        return dynamic_cast<ToolBarView*>(
            host.views().widget(app.frame()->GetToolBar()->GetHandle()));
    }
    StatusBarView* statusBar() {
        return dynamic_cast<StatusBarView*>(
            host.views().widget(app.frame()->GetStatusBar()->GetHandle()));
    }
    // Finds a menu by its position in the bar, counted from 0: File is 0 and the one with the
    // checked item is 1.
    QMenu* popup(int index) {
        return frameWidget()->findChild<QMenuBar*>()->actions().at(index)->menu();
    }
    // Copies the matching messages in the order they came. The record is not cleared between
    // steps, so messages of earlier steps are included.
    std::vector<Message> seenOf(MsgType type) const {
        std::vector<Message> out;
        for (const Message& m : app.seen)
            if (m.type == type) out.push_back(m);
        return out;
    }

    DesktopHost host;
    FrameApp app;
    desktop_test::UserSteps steps;
};

TEST_F(DesktopFrame, ShowsMenuToolBarAndStatusBarLaidOut) {
    steps.then([this] {
        QWidget* frame = frameWidget();
        ASSERT_TRUE(frame && frame->isVisible());
        EXPECT_EQ(frame->windowTitle(), "Desktop test");

        QList<QAction*> bar = frame->findChild<QMenuBar*>()->actions();
        ASSERT_EQ(bar.size(), 3);
        EXPECT_EQ(bar[0]->text(), "&File");
        QList<QAction*> file = popup(0)->actions();
        ASSERT_EQ(file.size(), 4);
        EXPECT_EQ(file[0]->text(), "&Open...\tCtrl+O");  // "\b" shows right-aligned too
        EXPECT_EQ(file[1]->text(), "&Save\tCtrl+S");
        EXPECT_TRUE(file[2]->isSeparator());
        QList<QAction*> view = popup(1)->actions();
        EXPECT_TRUE(view[0]->isChecked());
        EXPECT_FALSE(view[1]->isEnabled());

        // Bars sit in the client area: tool bar on top, status bar at the bottom.
        ToolBarView* tools = toolBar();
        StatusBarView* status = statusBar();
        ASSERT_TRUE(tools && status);
        // The bars' places are relative to this parent, which lies below the menu bar; the menu's
        // height is no part of the 240.
        QWidget* area = tools->parentWidget();
        EXPECT_EQ(tools->geometry(), QRect(0, 0, 480, 30));
        // The status bar is 22 high, so it starts at 240 - 22 = 218.
        EXPECT_EQ(status->geometry(), QRect(0, 240 - 22, 480, 22));
        EXPECT_EQ(area->size(), QSize(480, 240));
        EXPECT_TRUE(tools->buttonEnabled(0));   // has a handler
        EXPECT_FALSE(tools->buttonEnabled(1));  // its enabler says no
        // A separator has no button but still uses up an index, which is why the next button
        // checked is number 5.
        EXPECT_EQ(tools->button(2), nullptr);   // a separator
        EXPECT_TRUE(tools->buttonEnabled(5));
        // From button 1 to button 5 it is 44 pixels: the 26 of button 1 itself and 6 for each of
        // the three separators at 2, 3 and 4.
        EXPECT_EQ(tools->button(5)->x() - tools->button(1)->x(), 26 + 3 * 6);
        EXPECT_EQ(status->fieldText(180), "Tab=Focus F2=edit c.");
        EXPECT_EQ(status->fieldText(175), "Click/Arrow/Tab");
        desktop_test::saveScreenshot(*frame, "desktop_frame.png");
    });
    steps.then([this] {
        // Menu state changes show at once.
        app.frame()->GetMenu().CheckMenuItem(565, false);
        app.frame()->GetMenu().EnableMenuItem(560, true);
        app.frame()->GetStatusBar()->SetFieldText(175, "Cell - C 12");
        // Read in the same step as the change, so the widgets must have followed without a return
        // to the event loop.
        EXPECT_FALSE(popup(1)->actions()[0]->isChecked());
        EXPECT_TRUE(popup(1)->actions()[1]->isEnabled());
        EXPECT_EQ(statusBar()->fieldText(175), "Cell - C 12");
    });
    steps.then([this] {
        // The main window's cursor shows over everything, as the program's.
        app.frame()->SetCursor(Cursor::hourglass());
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        app.frame()->SetCursor(Cursor{CursorShape::Resource, 24000});
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BitmapCursor);
        // A cursor from the program's resources becomes a bitmap cursor, here 32 by 32.
        EXPECT_EQ(QApplication::overrideCursor()->pixmap().size(), QSize(32, 32));
        app.frame()->SetCursor(Cursor::arrow());
        // The arrow takes the override away instead of setting an arrow over everything, so
        // widgets may show their own cursors again.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    });
    run();
}

// Sends one key of each kind and compares the key-downs with a table of Windows key codes, shift
// states and characters. Checks of the lock keys follow in later steps.
TEST_F(DesktopFrame, KeysReachTheFilterWithKeyCodesShiftStateAndCharacters) {
    steps.then([this] {
        QWidget* frame = frameWidget();
        QTest::keyClick(frame, Qt::Key_Equal);
        QTest::keyClick(frame, Qt::Key_Plus, Qt::ShiftModifier);
        QTest::keyClick(frame, Qt::Key_5, Qt::KeypadModifier);
        QTest::keyClick(frame, Qt::Key_F1, Qt::ShiftModifier);
        QTest::keyClick(frame, Qt::Key_A);
        QTest::keyClick(frame, Qt::Key_Escape);
        QTest::keyClick(frame, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(frame, Qt::Key_5, Qt::ControlModifier);
    });
    steps.then([this] {
        struct Expected {
            int key;
            ShiftState shift;
            int charCode;
        };
        // "=" and "+" share key 187 and differ in Shift and character. The keypad's 5 is 101, not
        // '5'. F1 gives no character. A letter's key is its capital, while the character follows
        // Shift. Ctrl+Z gives 90 - 64 = 26, but Ctrl with a digit gives 0.
        const Expected expected[] = {
            {187, NoShift, '='}, {187, ShiftDown, '+'}, {101, NoShift, '5'}, {112, ShiftDown, 0},
            {'A', NoShift, 'a'}, {27, NoShift, 27},     {'Z', CtrlDown, 26}, {'5', CtrlDown, 0}};
        std::vector<Message> downs;
        // Pressing a key with a modifier also sends the modifier's own key-down. These are
        // dropped, so that what remains matches the table row by row.
        for (const Message& m : seenOf(MsgType::KeyDown))
            if (m.key != vk::Shift && m.key != vk::Control) downs.push_back(m);
        // Must hold before the loop, which uses one index for both lists.
        ASSERT_EQ(downs.size(), std::size(expected));
        for (std::size_t i = 0; i < downs.size(); ++i) {
            EXPECT_EQ(downs[i].key, expected[i].key) << i;
            EXPECT_EQ(downs[i].shift, expected[i].shift) << i;
            EXPECT_EQ(downs[i].charCode, expected[i].charCode) << i;
        }
        // At least as many, because the releases of Shift and Control are counted here too.
        EXPECT_GE(seenOf(MsgType::KeyUp).size(), std::size(expected));
        // Characters follow their key-downs through the filter too.
        bool sawA = false;
        for (const Message& m : seenOf(MsgType::Char)) sawA = sawA || m.key == 'a';
        EXPECT_TRUE(sawA);
    });
    // Lock keys and Insert light their indicators at the next idle pass.
    steps.then([this] {
        QTest::keyClick(frameWidget(), Qt::Key_CapsLock);
        QTest::keyClick(frameWidget(), Qt::Key_Insert);
    });
    steps.then([this] {
        EXPECT_TRUE(statusBar()->indicatorOn("CAPS"));
        EXPECT_TRUE(statusBar()->indicatorOn("OVR"));
        EXPECT_FALSE(statusBar()->indicatorOn("NUM"));
        // Caps Lock is a toggle: the first click turned it on, and this second one turns it off
        // again.
        QTest::keyClick(frameWidget(), Qt::Key_CapsLock);
    });
    steps.then([this] { EXPECT_FALSE(statusBar()->indicatorOn("CAPS")); });
    run();
}

TEST_F(DesktopFrame, MenuChoicesAndToolBarButtonsBecomeCommandsWithHints) {
    steps.then([this] {
        popup(0)->actions()[0]->trigger();
        // Choosing a checked item leaves its mark to the program.
        popup(1)->actions()[0]->trigger();
        // A checkable Qt action flips its own mark when triggered. It has to be put back at once,
        // and still be set after the command was handled, since this program does not change it.
        EXPECT_TRUE(popup(1)->actions()[0]->isChecked());
    });
    steps.then([this] {
        EXPECT_EQ(app.opened, 1);
        EXPECT_TRUE(popup(1)->actions()[0]->isChecked());
        auto commands = seenOf(MsgType::Command);
        ASSERT_FALSE(commands.empty());
        EXPECT_EQ(commands.front().id, 24332);
        // Only moves the pointer over the button; the hint must appear without a click.
        QTest::mouseMove(toolBar()->button(0));
    });
    steps.then([this] {
        EXPECT_EQ(app.frame()->GetStatusBar()->HintText(), "Opens a sheet");
        EXPECT_EQ(statusBar()->message(), "Opens a sheet");
        QTest::mouseClick(toolBar()->button(0), Qt::LeftButton);
    });
    steps.then([this] {
        // One opening came from the menu and one from the button, so both routes end in the same
        // command.
        EXPECT_EQ(app.opened, 2);
        // A disabled button shows its hint but gives no command.
        QTest::mouseMove(toolBar()->button(1));
        QTest::mouseClick(toolBar()->button(1), Qt::LeftButton);
    });
    steps.then([this] {
        EXPECT_EQ(app.frame()->GetStatusBar()->HintText(), "Saves the sheet");
        // Looks through every command recorded so far, as the disabled button's must not have come
        // at any point.
        for (const Message& m : seenOf(MsgType::Command)) EXPECT_NE(m.id, 24333);
        // Leaving the buttons clears the hint.
        QTest::mouseMove(toolBar(), QPoint(toolBar()->width() - 5, 15));
    });
    steps.then([this] { EXPECT_EQ(app.frame()->GetStatusBar()->HintText(), ""); });
    run();
}

// While a menu is open, Qt's popup takes the keys. The program can then learn of F1 only by asking
// for the key's state at idle, and of the highlighted item through MenuSelect.
TEST_F(DesktopFrame, AnOpenMenuReportsHighlightsAndIdlesWithTheKeysHeld) {
    app.chooseOnF1 = true;
    steps.then([this] {
        auto* bar = frameWidget()->findChild<QMenuBar*>();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(bar->actions()[0]).center());
    });
    steps.then([this] {
        ASSERT_TRUE(popup(0)->isVisible());
        EXPECT_FALSE(seenOf(MsgType::InitMenu).empty());
        EXPECT_TRUE(app.frame()->IsMenuOpen());
        // Highlights the item without choosing it.
        popup(0)->setActiveAction(popup(0)->actions()[0]);
    });
    steps.then([this] {
        auto selects = seenOf(MsgType::MenuSelect);
        ASSERT_FALSE(selects.empty());
        EXPECT_EQ(selects.back().id, 24332);
        EXPECT_EQ(app.frame()->HighlightedCommand(), 24332);
        EXPECT_EQ(app.frame()->GetStatusBar()->HintText(), "Opens a sheet");
        // F1 on the open menu: the menu keeps the key, the program sees it held.
        QTest::keyPress(popup(0), Qt::Key_F1);
    });
    steps.then([this] {
        ASSERT_FALSE(app.f1AtMenuIdle.empty());
        EXPECT_TRUE(app.f1AtMenuIdle.back());
        for (const Message& m : seenOf(MsgType::KeyDown)) EXPECT_NE(m.key, vk::F1);
        // The filter's Enter chose the highlighted item and closed the menu.
        EXPECT_EQ(app.opened, 1);
        EXPECT_FALSE(app.frame()->IsMenuOpen());
        EXPECT_FALSE(popup(0)->isVisible());
        QTest::keyRelease(frameWidget(), Qt::Key_F1);
    });
    run();
}

// The program's long loops ask for Escape themselves and do not return to the event loop. Asking
// must therefore be enough to notice a press that is still waiting in Qt's queue.
TEST_F(DesktopFrame, LongLoopPollingEscapeSeesARealPress) {
    // Stays -1 if the command never runs, which the last step tells apart from a loop that ended.
    int passes = -1;
    app.onOpen = [&] {
        // Escape is pressed while the command runs: it waits in Qt's queue.
        int i = 0;
        // The limit keeps a press that goes unnoticed from hanging the test; passes is then
        // 100000.
        for (; i < 100000; ++i)
            if (GetAsyncKeyState(vk::Escape) & 1) break;
        passes = i;
    };
    steps.then([this] {
        // Qt's queue takes over the event and deletes it, so it must be made with new.
        QCoreApplication::postEvent(
            frameWidget(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        PostCommand(app.frame()->GetHandle(), 24332);
    });
    steps.then([&] {
        EXPECT_EQ(app.opened, 1);
        EXPECT_GE(passes, 0);
        EXPECT_LT(passes, 100000) << "the loop never saw Escape";
    });
    run();
}

TEST_F(DesktopFrame, ResizingTheWindowLaysOutTheBarsAgain) {
    steps.then([this] {
        QWidget* frame = frameWidget();
        int menuHeight = frame->findChild<QMenuBar*>()->height();
        // The window's height includes the menu bar, the core's rectangle does not. Adding the
        // menu's height gives the program 600 by 400.
        frame->resize(600, 400 + menuHeight);
    });
    steps.then([this] {
        EXPECT_EQ(app.frame()->GetRect().width, 600);
        EXPECT_EQ(app.frame()->GetRect().height, 400);
        EXPECT_EQ(toolBar()->geometry(), QRect(0, 0, 600, 30));
        // The status bar moves down to 400 - 22 = 378 and keeps its height.
        EXPECT_EQ(statusBar()->geometry(), QRect(0, 400 - 22, 600, 22));
        // However narrow, the client area is what the program thinks it is.
        frameWidget()->resize(70, 300);
    });
    steps.then([this] {
        QWidget* area = toolBar()->parentWidget();
        // Core and widget are compared with each other and not with 70, since the window's minimum
        // size may keep it wider than was asked.
        EXPECT_EQ(area->height(), app.frame()->GetRect().height);
        EXPECT_EQ(area->width(), app.frame()->GetRect().width);
    });
    run();
}

TEST_F(DesktopFrame, ClosingTheWindowAsksTheProgramFirst) {
    // Only the first close is refused, so the one that run() adds can end the program.
    app.refuseClose = 1;
    steps.then([this] { frameWidget()->close(); });
    steps.then([this] {
        // Refused: nothing is gone.
        ASSERT_TRUE(app.frame() && app.frame()->IsWindow());
        EXPECT_TRUE(frameWidget()->isVisible());
    });
    // run() closes the window again as the last step; Run returning is the test.
    run();
    // Either sign will do: the frame object is gone, or it remains without a window.
    EXPECT_FALSE(app.frame() && app.frame()->IsWindow());
}

}  // namespace
