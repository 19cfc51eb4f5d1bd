// Break Man on the desktop: a real window beside the sheet that the user
// clicks while the sheet stays usable.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "../desktop/desktop_app.h"
#include "../desktop/user_steps.h"
#include "app/owl_main.h"
#include "app/sdi_frame.h"
#include "app/shell_globals.h"
#include "commands/d_break.h"
#include "platform/core/key_state.h"
#include "platform/qt/desktop_host.h"

using namespace platform;
using namespace platform::qt;
namespace fs = std::filesystem;

namespace {

class BreakManWindow : public testing::Test {
  protected:
    static void SetUpTestSuite() { desktop_test::app(); }
    void SetUp() override {
        dir = fs::temp_directory_path() / ("velm_break_man_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        setenv("VELM_INI", (dir / "VELM.ini").c_str(), 1);
        keyState().reset();
        installHost(&host);
    }
    void TearDown() override {
        installHost(nullptr);
        unsetenv("VELM_INI");
        fs::remove_all(dir);
    }
    QWidget* widgetOf(const TWindow* window) { return host.views().widget(window->GetHandle()); }
    QPushButton* button(QWidget* dialog, const QString& text) {
        for (QPushButton* b : dialog->findChildren<QPushButton*>())
            if (b->text() == text) return b;
        return nullptr;
    }
    std::pair<int, int> active() {
        std::int16_t row = 0, col = 0;
        engine::SSGETACTIVECELL(hview, &row, &col);
        return {row, col};
    }

    fs::path dir;
    DesktopHost host;
    desktop_test::UserSteps steps;
};

TEST_F(BreakManWindow, BesideTheSheetItAddsAndFindsBreaks) {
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
        QWidget* main = widgetOf(frame);
        dialog->move(main->mapToGlobal(QPoint(main->width() + 8, 40)));
        engine::SSSETACTIVECELL(hview, 7, 3);
        ASSERT_NE(button(dialog, "&Add"), nullptr);
        QTest::mouseClick(button(dialog, "&Add"), Qt::LeftButton);
    });
    steps.then([&] {
        engine::SSSETACTIVECELL(hview, 1, 1);
        QTest::mouseClick(button(dialog, "&Find"), Qt::LeftButton);
    });
    steps.then([&] {
        EXPECT_EQ(active(), std::make_pair(7, 1));
        EXPECT_EQ(IsSSModified, 1) << "the break is saved with the sheet";
        EXPECT_TRUE(dialog->isVisible()) << "Break Man stays open while the user works";
        QWidget& w = *widgetOf(frame);
        QRect all(w.mapToGlobal(QPoint(0, 0)), w.size());
        const QRect beside(dialog->mapToGlobal(QPoint(0, 0)), dialog->size());
        all = all.united(beside);
        QPixmap screen(all.size());
        screen.fill(QColor(0, 128, 128));
        QPainter painter(&screen);
        painter.drawPixmap(w.mapToGlobal(QPoint(0, 0)) - all.topLeft(), w.grab());
        painter.drawPixmap(beside.topLeft() - all.topLeft(), dialog->grab());
        painter.end();
        ASSERT_TRUE(screen.save(desktop_test::screenshotPath("desktop_app_break_man.png"), "PNG"));
        QTest::mouseClick(button(dialog, "&Close"), Qt::LeftButton);
    });
    steps.then([&] {
        EXPECT_FALSE(dialog->isVisible());
        IsSSModified = 0;  // leave without the save prompt
        widgetOf(frame)->close();
    });
    char name[] = "velm";
    char* argv[] = {name, nullptr};
    steps.start();
    EXPECT_EQ(OwlMain(1, argv), 0);
    EXPECT_TRUE(steps.done());
}

}  // namespace
