// Copy and paste through the desktop's own clipboard: a block of the sheet
// reaches other programs as tab-separated text, and their text pastes in.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <string>

#include "platform/core/application.h"
#include "program_on_desktop.h"
#include "resources/command_ids.h"

using namespace platform;
using namespace platform::qt;

namespace {

class DesktopClipboard : public ProgramOnDesktop {
  protected:
    // The Edit menu's command, as the menu or the tool bar sends it.
    void command(int id) { PostCommand(frame->GetHandle(), id); }
    static std::string entry(int row, int col) {
        char text[256] = "";
        engine::SSGETENTRYRC(hview, std::int16_t(row), std::int16_t(col), text, sizeof text);
        return text;
    }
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
        frameWidget()->close();
    });
    EXPECT_EQ(run(), 0);
}

}  // namespace
