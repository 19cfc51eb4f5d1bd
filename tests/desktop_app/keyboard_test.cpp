// The keyboard on the desktop, with Qt's key and mouse simulation: keys
// still reach the sheet after the first undo copy, and an F1 let go in the
// help window does not leave the program in help mode.
#include <QApplication>
#include <QTest>
#include <fstream>

#include "account_desktop.h"
#include "app/jss_dlg.h"
#include "platform/qt/help_window.h"
#include "platform/services/help_engine.h"

using namespace platform;
using namespace platform::qt;
namespace fs = std::filesystem;

namespace {

using Keyboard = desktop_test::AccountDesktop;

// The help window on the screen, or nullptr.
HelpWindow* helpWindowShown() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* help = dynamic_cast<HelpWindow*>(w); help && help->isVisible()) return help;
    return nullptr;
}

// F9 takes the run's first undo copy (in its hidden dialog); the sheet keeps
// the keyboard, so Ctrl+S then saves the tallied sheet.
TEST_F(Keyboard, CtrlSAfterF9SavesTheSheet) {
    const std::string book = (dir / "book.vts").string();
    steps.then([&] {
        frame->CmFileNew();
        EXPECT_EQ(engine::SSSETENTRYRC(hview, 4, 1, "3/2/1997"), 0);
        EXPECT_EQ(engine::SSSETENTRYRC(hview, 4, 2, "Phone bill"), 0);
        EXPECT_EQ(engine::SSSETENTRYRC(hview, 4, 3, "e=tele"), 0);
        EXPECT_EQ(engine::SSSETENTRYRC(hview, 4, 4, "60"), 0);
        EXPECT_EQ(engine::SSWRITE(hview, book.c_str(), 1), 0);
        IsSSModified = 0;
        frameWidget()->close();
    });
    EXPECT_EQ(run(), 0);

    steps.then([&] { QTest::mouseClick(widgetOf(pSSview), Qt::LeftButton); });
    steps.then([&] { QTest::keyClick(widgetOf(pSSview), Qt::Key_F9); });
    steps.then([&] {
        EXPECT_EQ(GetFocus(), pSSview) << "the hidden undo-copy dialog took the focus";
        EXPECT_NE(IsSSModified, 0);
        QTest::keyClick(widgetOf(pSSview), Qt::Key_S, Qt::ControlModifier);
    });
    steps.when(noPrompt, [&] {
        EXPECT_EQ(IsSSModified, 0) << "Ctrl+S did not save";
        frameWidget()->close();
    });
    EXPECT_EQ(run(book.c_str()), 0);

    steps.then([&] {
        char entry[255] = "";
        engine::SSGETENTRYRC(hview, 6, 4, entry, sizeof entry);
        EXPECT_STREQ(entry, "=SUM(D1:D5)");  // the tally was saved
        frameWidget()->close();
    });
    EXPECT_EQ(run(book.c_str()), 0);
}

// F1 opens the help window, which takes the keyboard, so the key comes up
// there; a click back in the main window, F1 once more (up again in the help
// window): Month | February then opens February, not its help topic.
TEST_F(Keyboard, F1LetGoInTheHelpWindowEndsThere) {
    std::ofstream(dir / "VELMmain.hlp")
        << "VELM HELP 1\ntitle: Test Help\n@topic 0 Contents\nWelcome.\n"
           "@topic 3802 February\nThe February ledger.\n";
    setHelpDirectory(dir.string());
    newAccount();
    for (int round = 0; round < 2; ++round) {
        steps.when(noPrompt, [&] {
            QTest::mouseClick(widgetOf(pSSview), Qt::LeftButton);
            QTest::keyPress(widgetOf(pSSview), Qt::Key_F1);
        });
        steps.when(helpWindowShown, [&] {
            HelpWindow* help = helpWindowShown();
            ASSERT_NE(help, nullptr);
            help->activateWindow();
            QTest::keyRelease(help, Qt::Key_F1);
        });
    }
    steps.then([&] {
        EXPECT_FALSE(GetKeyState(vk::F1) & 0x8000);
        PostCommand(frame->GetHandle(), CM_MONTH_FEB);
    });
    steps.when(noPrompt, [&] {
        EXPECT_EQ(widgetOf(frame)->windowTitle(), "VELM  -  February  1997");
        frameWidget()->close();
    });
    EXPECT_EQ(run(), 0);
}

}  // namespace
