// The platform's demo frame on the desktop, driven the way a user drives it:
// typing, tool-bar buttons, a dialog from its resource filled in with keys
// and clicks, a message box from the menu.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "desktop_app.h"
#include "platform/core/application.h"
#include "platform/core/dialog.h"
#include "platform/core/frame.h"
#include "platform/core/key_state.h"
#include "platform/demo/demo_program.h"
#include "platform/qt/desktop_host.h"
#include "platform/qt/status_bar_view.h"
#include "platform/qt/tool_bar_view.h"
#include "user_steps.h"

using namespace platform;
using namespace platform::qt;
namespace demo = platform::demo;

namespace {

// The screen as the user sees it: the frame and, when open, the dialog over it.
void saveScreen(QWidget& frame, QWidget* dialog, const QString& name) {
    // The picture covers the frame plus, when a dialog is given, the dialog's rectangle widened by
    // 2 pixels at the sides and bottom and by 24 at the top, the room that the painted title bar
    // takes.
    QRect all = frame.frameGeometry();
    QRect dialogRect;
    if (dialog) {
        dialogRect = QRect(dialog->mapToGlobal(QPoint(0, 0)), dialog->size());
        all = all.united(dialogRect.adjusted(-2, -24, 2, 2));
    }
    all.adjust(-8, -8, 8, 8);
    QPixmap screen(all.size());
    screen.fill(QColor(0, 128, 128));
    QPainter painter(&screen);
    // Global positions turn into picture positions by subtracting the corner of the covered area.
    // With a frame alone at (100, 100) that corner is (92, 92), so the frame is drawn at (8, 8).
    painter.drawPixmap(frame.mapToGlobal(QPoint(0, 0)) - all.topLeft(), frame.grab());
    if (dialog) {
        // Offscreen windows have no decorations: draw a title bar.
        QPoint at = dialogRect.topLeft() - all.topLeft();
        // The dark blue box is 4 wider and 26 taller than the dialog. The grab painted over it
        // later leaves a 2 pixel border and a 24 pixel title strip showing.
        painter.fillRect(QRect(at - QPoint(2, 24), dialog->size() + QSize(4, 26)),
                         QColor(0, 0, 128));
        painter.setPen(Qt::white);
        painter.drawText(QRect(at + QPoint(4, -22), QSize(dialog->width(), 20)), Qt::AlignVCenter,
                         dialog->windowTitle());
        painter.drawPixmap(at, dialog->grab());
    }
    // The painter has to let go of the pixmap before it is written out.
    painter.end();
    screen.save(desktop_test::screenshotPath(name), "PNG");
}

// Runs the demo program under a desktop host that is installed for the length of one test. The
// helpers look windows and widgets up afresh at each call, because these exist only while the
// program runs. They are therefore meant for use inside steps, not before or after the run.
// Resetting the shared key state keeps keys and locks of one test out of the next.
class DesktopDemo : public testing::Test {
  protected:
    static void SetUpTestSuite() { desktop_test::app(); }
    void SetUp() override {
        keyState().reset();
        installHost(&host);
    }
    void TearDown() override { installHost(nullptr); }

    TDecoratedFrame* frame() {
        // The cast is unchecked: it relies on the main window being a decorated frame, and on the
        // application object existing already.
        return static_cast<TDecoratedFrame*>(GetApplicationObject()->GetMainWindow());
    }
    QWidget* widgetOf(const TWindow* window) { return host.views().widget(window->GetHandle()); }
    QWidget* frameWidget() { return widgetOf(frame()); }
    TWindow* client(int id) { return frame()->GetClientWindow()->ChildWithId(id); }
    // Finds the dialog among Qt's top-level widgets by going back from each widget to its core
    // window. The client dialog is embedded in the frame and so is not found here. Gives null when
    // no dialog is showing.
    TDialog* openDialog() {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* w = WindowFromHandle(viewHandle(top));
            if (w && w->kind() == WindowKind::Dialog && top->isVisible())
                return static_cast<TDialog*>(w);
        }
        return nullptr;
    }
    // Needs an open dialog, since the result of openDialog() is used without a check; steps assert
    // the dialog before they call this.
    QWidget* dialogItem(int id) { return widgetOf(openDialog()->GetDlgItem(id)); }
    std::string stateField() { return frame()->GetStatusBar()->FieldText(demo::StateField); }

    DesktopHost host;
    desktop_test::UserSteps steps;
};

// All steps are queued first and play out while runDemoProgram has control. Input given in one
// step is mostly checked in the next, when the program has had its turn to handle it. A failed
// ASSERT leaves only the lambda of its own step, so the later steps still get their turn.
TEST_F(DesktopDemo, AUserSessionWithTheFrameTheDialogAndAMessageBox) {
    char name[] = "velm";
    char* argv[] = {name, nullptr};

    steps.then([&] {
        ASSERT_TRUE(frameWidget()->isVisible());
        EXPECT_EQ(frameWidget()->windowTitle(), "VELM demo - untitled");
        // The client dialog sits between the bars, its edit line has the focus.
        QWidget* clientWidget = widgetOf(frame()->GetClientWindow());
        EXPECT_EQ(clientWidget->y(), TDecoratedFrame::ToolBarHeight);
        EXPECT_TRUE(client(demo::ClientEdit)->HasFocus());
        QTest::keyClicks(widgetOf(client(demo::ClientEdit)), "Hello");
    });
    steps.then([&] {
        EXPECT_EQ(client(demo::ClientEdit)->GetText(), "Hello");
        // The text is read twice, from the core's window and from the Qt widget, since the two
        // hold their own copies that must agree.
        EXPECT_EQ(qobject_cast<QLineEdit*>(widgetOf(client(demo::ClientEdit)))->text(), "Hello");
        auto* tools = dynamic_cast<ToolBarView*>(widgetOf(frame()->GetToolBar()));
        ASSERT_NE(tools, nullptr);
        EXPECT_FALSE(tools->buttonEnabled(1));  // Save: nothing confirmed yet
        // The "\b" item of the menu bar sits at its right end.
        auto* bar = frameWidget()->findChild<QMenuBar*>();
        auto* right = qobject_cast<QMenuBar*>(bar->cornerWidget(Qt::TopRightCorner));
        ASSERT_NE(right, nullptr);
        EXPECT_EQ(right->actions().at(0)->text(), "&Help");
        saveScreen(*frameWidget(), nullptr, "desktop_demo_frame.png");
        // Keys typed in the client's edit stay with the client dialog, so the
        // dialog is opened from the tool bar.
        QTest::mouseClick(tools->button(0), Qt::LeftButton);
    });
    steps.then([&] {
        TDialog* dialog = openDialog();
        ASSERT_NE(dialog, nullptr) << "the tool-bar button opened no dialog";
        EXPECT_EQ(widgetOf(dialog)->windowTitle(), "Demo Dialog");
        auto* nameEdit = qobject_cast<QLineEdit*>(dialogItem(demo::NameEdit));
        ASSERT_NE(nameEdit, nullptr);
        EXPECT_EQ(nameEdit->text(), "Ann's Books");  // transferred in
        // Replace the name: select all with Shift+Home from the end, then type.
        QTest::keyClick(nameEdit, Qt::Key_End);
        QTest::keyClick(nameEdit, Qt::Key_Home, Qt::ShiftModifier);
        QTest::keyClicks(nameEdit, "Bob's Shop");
        QTest::mouseClick(dialogItem(demo::YearlyRadio), Qt::LeftButton);
        auto* codes = qobject_cast<QListWidget*>(dialogItem(demo::CodeList));
        ASSERT_NE(codes, nullptr);
        // Item views take mouse input on their viewport, and visualItemRect gives its rectangle in
        // the viewport's coordinates, so the click has to go there and not to the list itself.
        QTest::mouseClick(codes->viewport(), Qt::LeftButton, {},
                          codes->visualItemRect(codes->item(2)).center());
        auto* months = qobject_cast<QComboBox*>(dialogItem(demo::MonthCombo));
        ASSERT_NE(months, nullptr);
        // Emitting the signal does not move the box's own current index. The "April" read from the
        // widget in the next step therefore shows that the choice went through the program and
        // came back. Index 3 is the fourth month, counted from 0.
        emit months->activated(3);  // the user picks April from the list
    });
    steps.then([&] {
        TDialog* dialog = openDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetDlgItem(demo::NameEdit)->GetText(), "Bob's Shop");
        EXPECT_TRUE(qobject_cast<QRadioButton*>(dialogItem(demo::YearlyRadio))->isChecked());
        EXPECT_FALSE(qobject_cast<QRadioButton*>(dialogItem(demo::MonthlyRadio))->isChecked());
        auto* codes = qobject_cast<QListWidget*>(dialogItem(demo::CodeList));
        EXPECT_EQ(codes->item(0)->text(), "a=3yr");  // sorted
        EXPECT_EQ(codes->currentRow(), 2);
        EXPECT_EQ(qobject_cast<QComboBox*>(dialogItem(demo::MonthCombo))->currentText(), "April");
        saveScreen(*frameWidget(), widgetOf(dialog), "desktop_demo_dialog.png");
        QTest::keyClick(dialogItem(demo::CodeList), Qt::Key_Return);  // OK is the default button
    });
    steps.then([&] {
        EXPECT_EQ(openDialog(), nullptr);
        EXPECT_EQ(frameWidget()->windowTitle(), "VELM demo - Bob's Shop");
        EXPECT_EQ(stateField(), "Yearly, April");
        auto* status = dynamic_cast<StatusBarView*>(widgetOf(frame()->GetStatusBar()));
        EXPECT_EQ(status->fieldText(demo::StateField), "Yearly, April");
        auto* tools = dynamic_cast<ToolBarView*>(widgetOf(frame()->GetToolBar()));
        // Confirming the dialog is what turns Save on; the same button was found disabled before.
        EXPECT_TRUE(tools->buttonEnabled(1));
        QTest::mouseClick(tools->button(1), Qt::LeftButton);
    });
    steps.then([&] {
        EXPECT_EQ(stateField(), "Saved Bob's Shop");
        // File | Question... from the menu.
        auto* bar = frameWidget()->findChild<QMenuBar*>();
        // Positions count from 0: the first menu of the bar, then its third action. A new item
        // ahead of it in the menu would shift this index.
        bar->actions().at(0)->menu()->actions().at(2)->trigger();
    });
    steps.then([&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), "Demo Question");
        EXPECT_EQ(box->icon(), QMessageBox::Question);
        box->button(QMessageBox::Yes)->click();
    });
    steps.then([&] {
        EXPECT_EQ(stateField(), "Answer: Yes");
        saveScreen(*frameWidget(), nullptr, "desktop_demo_after.png");
        // Closing the frame ends the program, which lets runDemoProgram return.
        frameWidget()->close();
    });
    steps.start();
    EXPECT_EQ(demo::runDemoProgram(1, argv), 0);
    // Without this check a program that ended early would pass, as the expectations in steps that
    // never ran cannot fail.
    EXPECT_TRUE(steps.done());
}

}  // namespace
