// The safe-books parts on the desktop: a changed sheet is copied for
// recovery once the user has been idle for the set time (the desktop host
// wakes the program for it), and the Edit menu names the steps of Undo and
// Redo.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "main_window_fixture.h"

namespace {

using desktop_test::MainWindow;

QAction* actionStartingWith(QMenu* menu, const QString& text) {
    for (QAction* a : menu->actions())
        if (a->text().startsWith(text)) return a;
    return nullptr;
}

TEST_F(MainWindow, AChangedSheetIsKeptAfterIdleTimeAndTheEditMenuNamesItsSteps) {
    std::ofstream(dir / "VELM.ini") << "[Recovery]\nSeconds=1\n";
    const std::filesystem::path copy =
        dir / "state" / "velm" / ("recovery-" + std::to_string(::getpid()) + ".vts");
    steps.then([&] {
        frame->CmFileNew();
        QTest::mouseClick(widgetOf(pSSview), Qt::LeftButton);
    });
    steps.then([&] { QTest::keyClicks(widgetOf(pSSview), "Rent"); });
    steps.then([&] { QTest::keyClick(widgetOf(pSSview), Qt::Key_Return); });
    steps.then([&] { EXPECT_FALSE(std::filesystem::exists(copy)) << "kept at once"; });
    // No input comes: only the host's wake-up lets the program keep the copy.
    steps.when([&] { return std::filesystem::exists(copy); },
               [&] { EXPECT_TRUE(std::filesystem::exists(copy)); });
    steps.then([&] {
        QTest::mouseClick(menuBar(), Qt::LeftButton, {},
                          menuBar()->actionGeometry(menuBar()->actions()[1]).center());
    });
    steps.then([&] {
        QMenu* edit = menuBar()->actions()[1]->menu();
        ASSERT_TRUE(edit->isVisible());
        QAction* undo = actionStartingWith(edit, "&Undo");
        QAction* redo = actionStartingWith(edit, "&Redo");
        ASSERT_NE(undo, nullptr);
        ASSERT_NE(redo, nullptr);
        EXPECT_TRUE(undo->text().startsWith("&Undo Typing"));
        EXPECT_TRUE(undo->isEnabled());
        EXPECT_FALSE(redo->isEnabled());
        edit->setActiveAction(undo);
        saveScreen(edit, "desktop_app_undo_typing.png");
        edit->close();
    });
    steps.then([&] {
        IsSSModified = 0;
        frameWidget()->close();
    });
    EXPECT_EQ(run(), 0);
    EXPECT_FALSE(std::filesystem::exists(copy)) << "a normal end removes the copy";
}

}  // namespace
