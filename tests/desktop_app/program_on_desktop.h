#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "../desktop/desktop_app.h"
#include "../desktop/user_steps.h"
#include "app/sdi_frame.h"
#include "app/shell_globals.h"
#include "main/owl_main.h"
#include "platform/core/key_state.h"
#include "platform/qt/desktop_host.h"

// The desktop host with two hooks for tests: a clock of the test's own
// (for work that shows its progress after a while, so that no test waits
// for real time) and a step at each of the program's polls of the user's
// input (what a user does while the program is busy).
class TestDesktopHost : public platform::qt::DesktopHost {
  public:
    std::function<std::int64_t()> clock;
    std::function<void()> onPoll;

    std::int64_t milliseconds() override { return clock ? clock() : DesktopHost::milliseconds(); }
    bool waitForInput(Wait wait) override {
        if (wait == Wait::Poll && onPoll) onPoll();
        return DesktopHost::waitForInput(wait);
    }
};

// The whole program on the desktop host, with its settings file in a fresh
// folder of its own; the user's steps run while its loop does.
class ProgramOnDesktop : public testing::Test {
  protected:
    static void SetUpTestSuite() { desktop_test::app(); }
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("velm_desktop_app_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        setenv("VELM_INI", (dir / "VELM.ini").c_str(), 1);
        setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);    // no dictionary of the user's own
        setenv("XDG_STATE_HOME", (dir / "state").c_str(), 1);  // no recovery files of the user's
        platform::keyState().reset();
        platform::installHost(&host);
    }
    void TearDown() override {
        platform::installHost(nullptr);
        unsetenv("VELM_INI");
        unsetenv("XDG_DATA_HOME");
        unsetenv("XDG_STATE_HOME");
        std::filesystem::remove_all(dir);
    }
    QWidget* widgetOf(const platform::TWindow* window) {
        return host.views().widget(window->GetHandle());
    }
    QWidget* frameWidget() { return widgetOf(frame); }
    // Runs the program (with `file` on its command line) to its end; the
    // test's working directory is the same afterwards.
    int run(const char* file = nullptr) {
        char name[] = "velm";
        char* argv[] = {name, const_cast<char*>(file), nullptr};
        const std::filesystem::path startDir = std::filesystem::current_path();
        steps.start();
        int result = OwlMain(file ? 2 : 1, argv);
        EXPECT_TRUE(steps.done()) << "the program ended before the user did";
        std::filesystem::current_path(startDir);
        return result;
    }

    std::filesystem::path dir;
    TestDesktopHost host;
    desktop_test::UserSteps steps;
};
