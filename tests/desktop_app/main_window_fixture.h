#pragma once

// The program's main window on the desktop, run by a test: its own settings
// file, the desktop host, and the user's steps while the loop runs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QMenuBar>
#include <QPainter>
#include <QWidget>
#include <cstdlib>
#include <filesystem>

#include "../desktop/desktop_app.h"
#include "../desktop/user_steps.h"
#include "app/owl_main.h"
#include "app/sdi_frame.h"
#include "app/shell_globals.h"
#include "platform/core/key_state.h"
#include "platform/qt/desktop_host.h"

namespace desktop_test {

class MainWindow : public testing::Test {
  protected:
    static void SetUpTestSuite() { app(); }
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("velm_desktop_app_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        setenv("VELM_INI", (dir / "VELM.ini").c_str(), 1);
        platform::keyState().reset();
        platform::installHost(&host);
    }
    void TearDown() override {
        platform::installHost(nullptr);
        unsetenv("VELM_INI");
        std::filesystem::remove_all(dir);
    }
    QWidget* widgetOf(const platform::TWindow* window) {
        return host.views().widget(window->GetHandle());
    }
    QWidget* frameWidget() { return widgetOf(frame); }
    QMenuBar* menuBar() { return frameWidget()->findChild<QMenuBar*>(); }
    int run(const char* file = nullptr) {
        char name[] = "velm";
        char* argv[] = {name, const_cast<char*>(file), nullptr};
        steps.start();
        int result = OwlMain(file ? 2 : 1, argv);
        EXPECT_TRUE(steps.done()) << "the program ended before the user did";
        return result;
    }
    // The frame and, when given, a window over or beside it (a popup menu,
    // a modeless dialog).
    void saveScreen(QWidget* other, const QString& name) {
        QWidget& w = *frameWidget();
        QRect all(w.mapToGlobal(QPoint(0, 0)), w.size());
        QRect otherRect;
        if (other) {
            otherRect = QRect(other->mapToGlobal(QPoint(0, 0)), other->size());
            all = all.united(otherRect);
        }
        QPixmap screen(all.size());
        screen.fill(QColor(0, 128, 128));
        QPainter painter(&screen);
        painter.drawPixmap(w.mapToGlobal(QPoint(0, 0)) - all.topLeft(), w.grab());
        if (other) painter.drawPixmap(otherRect.topLeft() - all.topLeft(), other->grab());
        painter.end();
        ASSERT_TRUE(screen.save(screenshotPath(name), "PNG"));
    }

    std::filesystem::path dir;
    platform::qt::DesktopHost host;
    UserSteps steps;
};

}  // namespace desktop_test
