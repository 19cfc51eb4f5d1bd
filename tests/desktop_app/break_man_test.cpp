// Break Man on the desktop: a real window beside the sheet that the user
// clicks while the sheet stays usable.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/sdi_frame.h"
#include "app/shell_globals.h"
#include "commands/d_break.h"
#include "main_window_fixture.h"

namespace {

class BreakManWindow : public desktop_test::MainWindow {
  protected:
    // Compares the full text, so the caller includes the ampersand of the shortcut letter, as in
    // "&Add". Gives null when no button matches.
    QPushButton* button(QWidget* dialog, const QString& text) {
        for (QPushButton* b : dialog->findChildren<QPushButton*>())
            if (b->text() == text) return b;
        return nullptr;
    }
    // Row first, then column, as a pair that one EXPECT_EQ can compare and print.
    std::pair<int, int> active() {
        std::int16_t row = 0, col = 0;
        engine::SSGETACTIVECELL(hview, &row, &col);
        return {row, col};
    }
};

TEST_F(BreakManWindow, BesideTheSheetItAddsAndFindsBreaks) {
    // Set by the second step and used by the later ones through the reference they capture; it
    // stays alive because run() returns before the test does.
    QWidget* dialog = nullptr;
    steps.then([&] {
        // Ctrl+B in the sheet, as the menu shows.
        QTest::keyClick(widgetOf(pSSview), Qt::Key_B, Qt::ControlModifier);
    });
    steps.then([&] {
        ASSERT_NE(frame->breakMan, nullptr);
        dialog = widgetOf(frame->breakMan);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->windowTitle(), "Break Man");
        QRadioButton* row = nullptr;
        for (QRadioButton* r : dialog->findChildren<QRadioButton*>())
            if (r->text() == "&Row Break") row = r;
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->isChecked());
        QWidget* main = frameWidget();
        // Placed 8 pixels to the right of the main window, so that the dialog doesn't cover the
        // sheet.
        dialog->move(main->mapToGlobal(QPoint(main->width() + 8, 40)));
        engine::SSSETACTIVECELL(hview, 7, 3);
        ASSERT_NE(button(dialog, "&Add"), nullptr);
        QTest::mouseClick(button(dialog, "&Add"), Qt::LeftButton);
    });
    steps.then([&] {
        // Moves away from the new break, so that Find has to travel to reach it.
        engine::SSSETACTIVECELL(hview, 1, 1);
        QTest::mouseClick(button(dialog, "&Find"), Qt::LeftButton);
    });
    steps.then([&] {
        // The break was added with cell (7, 3) active and the search began at (1, 1). Find goes to
        // the break's row and keeps the column, which gives (7, 1).
        EXPECT_EQ(active(), std::make_pair(7, 1));
        EXPECT_EQ(IsSSModified, 1) << "the break is saved with the sheet";
        EXPECT_TRUE(dialog->isVisible()) << "Break Man stays open while the user works";
        saveScreen(dialog, "desktop_app_break_man.png");
        QTest::mouseClick(button(dialog, "&Close"), Qt::LeftButton);
    });
    steps.then([&] {
        EXPECT_FALSE(dialog->isVisible());
        IsSSModified = 0;  // leave without the save prompt
        frameWidget()->close();
    });
    EXPECT_EQ(run(), 0);
}

}  // namespace
