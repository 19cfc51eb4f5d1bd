// The Seek dialog and the Replace editor on the desktop: Find from the
// keyboard, and a prompted replace showing the match and the search text
// under it while the question is asked.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <string>

#include "commands/d_replace.h"
#include "commands/d_seek.h"
#include "platform/core/application.h"
#include "program_on_desktop.h"
#include "resources/command_ids.h"

using namespace platform;
using namespace platform::qt;

namespace {

class SeekDialogs : public ProgramOnDesktop {
  protected:
    void SetUp() override {
        ProgramOnDesktop::SetUp();
        dsx = SeekRecord{};
        dsx.prompt = 1;
    }
    void sheetHolds() { PostCommand(frame->GetHandle(), CM_FILE_NEW); }
    static void fill() {
        engine::SSSETENTRYRC(hview, 2, 2, "Office rent paid");
        engine::SSSETENTRYRC(hview, 4, 3, "Rent");
        engine::SSSETACTIVECELL(hview, 1, 1);
        frame->JEditCellToBar();
    }
    // The message box on the screen (the modeless editor may be the active
    // window meanwhile).
    static QMessageBox* messageBox() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) return box;
        return nullptr;
    }
    void closeUnchanged() {
        IsSSModified = 0;
        frameWidget()->close();
    }
};

TEST_F(SeekDialogs, FindFromTheKeyboard) {
    steps.then([&] { sheetHolds(); });
    steps.then([&] {
        fill();
        PostCommand(frame->GetHandle(), CM_SEEK_FIND);
    });
    steps.then([&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Seek");
        desktop_test::saveScreenshot(*dialog, "desktop_app_seek_dialog.png");
        // the search text's line has the keyboard
        TWindow* focus = GetFocus();
        ASSERT_NE(focus, nullptr);
        QWidget* focused = widgetOf(focus);
        ASSERT_NE(qobject_cast<QLineEdit*>(focused), nullptr);
        QTest::keyClicks(focused, "RENT");
        QTest::keyClick(focused, Qt::Key_Return);
    });
    steps.then([&] {
        std::int16_t row = 0, col = 0;
        engine::SSGETACTIVECELL(hview, &row, &col);
        EXPECT_EQ(row, 2);
        EXPECT_EQ(col, 2);
        EXPECT_STREQ(dsx.searchText, "RENT");
        closeUnchanged();
    });
    EXPECT_EQ(run(), 0);
}

// The scan polls Escape, and every poll lets the desktop's events run, so
// the user's answers come from a timer that waits for each question.
TEST_F(SeekDialogs, APromptedReplaceShowsTheMatchInTheEditor) {
    int stage = 0;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        QMessageBox* box = messageBox();
        if (stage == 0 && box) {
            EXPECT_EQ(box->windowTitle(), "Replace Match?");
            EXPECT_EQ(box->text().toStdString(), "A match has been found in cell - B 2");
            EXPECT_NE(frame->replaceEditor, nullptr);
            if (frame->replaceEditor) {
                EXPECT_EQ(frame->replaceEditor->UpperLine(), "Office rent paid");
                const std::string lower = frame->replaceEditor->LowerLine();
                EXPECT_EQ(lower.substr(lower.find_first_not_of(' ')), "rent");
                QWidget* editor = widgetOf(frame->replaceEditor);
                EXPECT_TRUE(editor && editor->isVisible());
                if (editor) desktop_test::saveScreenshot(*editor, "desktop_app_replace_editor.png");
            }
            ++stage;
            box->button(QMessageBox::Yes)->click();
        } else if (stage == 1 && box) {
            EXPECT_EQ(box->text().toStdString(), "A match has been found in cell - C 4");
            ++stage;
            box->button(QMessageBox::No)->click();
        } else if (stage == 2 && !box && !frame->replaceEditor) {
            // the last comparison matched: no end message
            ++stage;
            user.stop();
            char text[256] = "";
            engine::SSGETENTRYRC(hview, 2, 2, text, sizeof text);
            EXPECT_STREQ(text, "Office lease paid");
            engine::SSGETENTRYRC(hview, 4, 3, text, sizeof text);
            EXPECT_STREQ(text, "Rent");
            closeUnchanged();
        }
    });
    steps.then([&] { sheetHolds(); });
    steps.then([&] {
        fill();
        std::snprintf(dsx.searchText, sizeof dsx.searchText, "rent");
        std::snprintf(dsx.replaceText, sizeof dsx.replaceText, "lease");
        dsx.replaceEnable = 1;
        PostCommand(frame->GetHandle(), CM_SEEK_FIND_NEXT);
        user.start(20);
    });
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(stage, 3);
}

}  // namespace
