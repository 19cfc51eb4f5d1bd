// Message boxes and the text-input and file dialogs on the desktop, answered
// the way a user answers them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "desktop_app.h"
#include "platform/core/key_state.h"
#include "platform/core/prompts.h"
#include "platform/qt/desktop_host.h"
#include "platform/qt/prompts.h"
#include "test_frame.h"
#include "user_steps.h"

using namespace platform;
using namespace platform::qt;

namespace {

// Opens prompts from within the application loop and answers them from queued steps. A prompt
// blocks onOpen until a step answers it, so a test reads the results in a step after the answer.
class DesktopPrompts : public testing::Test {
  protected:
    static void SetUpTestSuite() { desktop_test::app(); }
    void SetUp() override {
        desktop_test::registerFrameResources();
        keyState().reset();
        installHost(&host);
    }
    void TearDown() override { installHost(nullptr); }

    // Queues the frame's closing after the test's own steps, then runs the loop until it ends.
    // Each prompt must be answered by then, as no step here closes one left open.
    void run() {
        steps.then([this] { host.views().widget(app.frame()->GetHandle())->close(); });
        steps.start();
        app.Run();
        EXPECT_TRUE(steps.done());
    }
    // Posts the command that makes the frame application call onOpen, so the step returns before
    // the prompt opens.
    void choose() { PostCommand(app.frame()->GetHandle(), 24332); }
    // Gives null when no modal widget is up or when it is of another class, so a step can check
    // that the expected kind of prompt opened.
    template <class W>
    W* modal() {
        return qobject_cast<W*>(QApplication::activeModalWidget());
    }

    DesktopHost host;
    desktop_test::FrameApp app;
    desktop_test::UserSteps steps;
};

TEST_F(DesktopPrompts, MessageBoxShowsCaptionTextIconButtonsAndGivesTheAnswer) {
    // Set only when MessageBox returns, which is after the No button's click; hence the check sits
    // in the step after it.
    int answer = 0;
    app.onOpen = [&] {
        answer =
            MessageBox(app.frame(), "The spreadsheet has changed.  Do you want to Save your work?",
                       "SS Save Warning", MessageBoxButtons::YesNoCancel, MessageBoxIcon::Question);
    };
    steps.then([&] { choose(); });
    steps.then([&] {
        auto* box = modal<QMessageBox>();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), "SS Save Warning");
        EXPECT_EQ(box->text(), "The spreadsheet has changed.  Do you want to Save your work?");
        EXPECT_EQ(box->icon(), QMessageBox::Question);
        EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // No default is asked for in the call, and the first button, Yes, gets it.
        EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Yes));
        desktop_test::saveScreenshot(*box, "desktop_message_box.png");
        box->button(QMessageBox::No)->click();
    });
    steps.then([&] { EXPECT_EQ(answer, IDNO); });
    run();
}

TEST_F(DesktopPrompts, EscapeOnAMessageBoxAnswersCancelOrItsOnlyButton) {
    struct Case {
        MessageBoxButtons buttons;
        MessageBoxIcon icon;
        QMessageBox::Icon shown;
        int escape;
    };
    // Escape gives Cancel where the box has it, OK where that is the only button, and No for a
    // Yes/No box.
    const Case cases[] = {
        {MessageBoxButtons::Ok, MessageBoxIcon::Error, QMessageBox::Critical, IDOK},
        {MessageBoxButtons::OkCancel, MessageBoxIcon::Warning, QMessageBox::Warning, IDCANCEL},
        {MessageBoxButtons::YesNo, MessageBoxIcon::Information, QMessageBox::Information, IDNO},
        {MessageBoxButtons::RetryCancel, MessageBoxIcon::None, QMessageBox::NoIcon, IDCANCEL},
    };
    for (const Case& c : cases) {
        int answer = 0;
        // The timer is set before the call that blocks. It fires in the message box's own event
        // loop, when the box is already the active modal widget.
        QTimer::singleShot(0, [&] {
            auto* box = modal<QMessageBox>();
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->icon(), c.shown);
            QTest::keyClick(box, Qt::Key_Escape);
        });
        answer = showMessageBox({nullptr, "text", "caption", c.buttons, c.icon}, nullptr);
        EXPECT_EQ(answer, c.escape) << MessageBoxButtonsName(c.buttons);
    }
}

TEST_F(DesktopPrompts, InputDialogKeepsTheBufferSizeAndCancelKeepsTheText) {
    int okResult = 0, cancelResult = 0;
    std::string okText, cancelText;
    app.onOpen = [&] {
        // The size 8 counts the terminating zero, as in a C buffer, so seven characters fit:
        // "September" is cut to "Septemb".
        TInputDialog rename(app.frame(), "Rename", "New sheet name:", "March", 8);
        okResult = rename.Execute();
        okText = rename.GetText();
        // Opens as soon as the first dialog returns, within the same onOpen call, so the next
        // step's Escape reaches this one without choosing the command again.
        TInputDialog again(app.frame(), "Rename", "New sheet name:", "April", 8);
        cancelResult = again.Execute();
        cancelText = again.GetText();
    };
    steps.then([&] { choose(); });
    steps.then([&] {
        auto* dialog = modal<QInputDialog>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Rename");
        EXPECT_EQ(dialog->labelText(), "New sheet name:");
        auto* edit = dialog->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text(), "March");
        edit->selectAll();
        QTest::keyClicks(edit, "September");  // longer than the buffer holds
        EXPECT_EQ(edit->text(), "Septemb");
        QTest::keyClick(edit, Qt::Key_Return);
    });
    steps.then([&] { QTest::keyClick(modal<QInputDialog>(), Qt::Key_Escape); });
    steps.then([&] {
        EXPECT_EQ(okResult, IDOK);
        EXPECT_EQ(okText, "Septemb");
        EXPECT_EQ(cancelResult, IDCANCEL);
        // After a cancel GetText still gives the text the dialog was made with.
        EXPECT_EQ(cancelText, "April");
    });
    run();
}

TEST_F(DesktopPrompts, FileDialogOffersTheFiltersAndGivesThePathChosen) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile sheet(dir.filePath("03_1996.vts"));
    // The file has to exist, since the dialog is opened with FileMustExist and the step picks this
    // file.
    ASSERT_TRUE(sheet.open(QIODevice::WriteOnly));
    sheet.close();
    TOpenSaveData data;
    // Pairs of a name and its patterns, separated by bars. A name that already shows its pattern
    // is kept; "Workbooks" has none, so its patterns are added in brackets, with the semicolon
    // turned into a space.
    data.Filter = "Sheets (*.vts)|*.vts|Workbooks|*.xlsx;*.xls|All files (*.*)|*.*|";
    data.InitialDir = dir.path().toStdString();
    data.Flags = ofn::FileMustExist | ofn::HideReadOnly;
    int result = 0;
    app.onOpen = [&] {
        TFileOpenDialog open(app.frame(), data, "Open Sheet");
        result = open.Execute();
    };
    steps.then([&] { choose(); });
    steps.then([&] {
        auto* dialog = modal<QFileDialog>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Open Sheet");
        EXPECT_EQ(dialog->nameFilters(),
                  QStringList({"Sheets (*.vts)", "Workbooks (*.xlsx *.xls)", "All files (*.*)"}));
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
        dialog->selectFile(dir.filePath("03_1996.vts"));
        // QFileDialog declares accept() protected, while it is public in QDialog; the call through
        // the base still runs the override.
        static_cast<QDialog*>(dialog)->accept();  // what Open does
    });
    steps.then([&] {
        EXPECT_EQ(result, IDOK);
        // The dialog writes the chosen path back into the caller's data, so data must outlive it.
        EXPECT_EQ(QString::fromStdString(data.FileName), dir.filePath("03_1996.vts"));
    });
    run();
}

}  // namespace
