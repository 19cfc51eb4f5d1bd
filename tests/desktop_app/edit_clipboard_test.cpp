// Copy and paste through the desktop's own clipboard: a block of the sheet
// reaches other programs as tab-separated text, and their text pastes in.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "../desktop/desktop_app.h"
#include "../desktop/user_steps.h"
#include "app/owl_main.h"
#include "app/sdi_frame.h"
#include "app/shell_globals.h"
#include "platform/core/application.h"
#include "platform/core/key_state.h"
#include "platform/qt/desktop_host.h"
#include "resources/command_ids.h"

using namespace platform;
using namespace platform::qt;
namespace fs = std::filesystem;

namespace {

class DesktopClipboard : public testing::Test {
  protected:
    static void SetUpTestSuite() { desktop_test::app(); }
    void SetUp() override {
        dir = fs::temp_directory_path() / ("velm_desktop_clipboard_" + std::to_string(::getpid()));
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
    QWidget* sheet() { return host.views().widget(pSSview->GetHandle()); }
    // The Edit menu's command, as the menu or the tool bar sends it.
    void command(int id) { PostCommand(frame->GetHandle(), id); }
    static std::string entry(int row, int col) {
        char text[256] = "";
        engine::SSGETENTRYRC(hview, std::int16_t(row), std::int16_t(col), text, sizeof text);
        return text;
    }

    fs::path dir;
    DesktopHost host;
    desktop_test::UserSteps steps;
};

TEST_F(DesktopClipboard, ABlockGoesOutAsTabbedTextAndOtherTextComesIn) {
    steps.then([&] {
        frame->RunHandler(CM_FILE_NEW);  // an empty sheet
        engine::SSSETENTRYRC(hview, 1, 1, "Rent");
        engine::SSSETENTRYRC(hview, 1, 2, "500");
        engine::SSSETENTRYRC(hview, 2, 1, "Phone");
        engine::SSSETENTRYRC(hview, 2, 2, "40");
        engine::SSSETSELECTION(hview, 1, 1, 2, 2);
        frame->JEditCellToBar();  // the bar shows what the cell now holds
        QApplication::clipboard()->clear();
        command(CM_EDIT_COPY);
    });
    steps.then([&] {
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "Rent\t500\r\nPhone\t40\r\n");
        // another program puts two rows of text on the desktop's clipboard
        QApplication::clipboard()->setText("Gas\t30\nPaper\t12\n");
        engine::SSSETACTIVECELL(hview, 5, 3);
        command(CM_EDIT_PASTE);
    });
    steps.then([&] {
        EXPECT_EQ(entry(5, 3), "Gas");
        EXPECT_EQ(entry(5, 4), "30");
        EXPECT_EQ(entry(6, 3), "Paper");
        EXPECT_EQ(entry(6, 4), "12");
        command(CM_EDIT_UNDO);
    });
    steps.then([&] {
        EXPECT_EQ(entry(5, 3), "");
        EXPECT_EQ(entry(6, 4), "");
        EXPECT_EQ(entry(1, 1), "Rent");
        // a cut block on the desktop's clipboard, pasted back inside VELM
        engine::SSSETSELECTION(hview, 1, 1, 2, 2);
        command(CM_EDIT_CUT);
    });
    steps.then([&] {
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "Rent\t500\r\nPhone\t40\r\n");
        EXPECT_EQ(entry(1, 1), "");
        engine::SSSETACTIVECELL(hview, 8, 1);
        command(CM_EDIT_PASTE);
    });
    steps.then([&] {
        EXPECT_EQ(entry(8, 1), "Rent");
        EXPECT_EQ(entry(9, 2), "40");
        IsSSModified = 0;
        host.views().widget(frame->GetHandle())->close();
    });
    char name[] = "velm";
    char* argv[] = {name, nullptr};
    steps.start();
    EXPECT_EQ(OwlMain(1, argv), 0);
    EXPECT_TRUE(steps.done());
}

}  // namespace
