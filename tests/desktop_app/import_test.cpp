// File | Import Transactions on the desktop: the file chosen in the file
// dialog, the preview of its rows, Import.
#include <QFileDialog>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>
#include <fstream>

#include "account_desktop.h"
#include "platform/core/progress_bar.h"
#include "platform/core/progress_dialog.h"

using namespace platform;
using namespace platform::qt;
namespace fs = std::filesystem;

namespace {

class Import : public desktop_test::AccountDesktop {
  protected:
    // The import's file dialog, titled as the command, takes `name` in the
    // test's folder.
    void chooseFile(std::string name) {
        steps.when([] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); },
                   [this, name] {
                       auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                       ASSERT_NE(files, nullptr);
                       EXPECT_EQ(files->windowTitle(), "Import Transactions");
                       files->selectFile(QString::fromStdString((dir / name).string()));
                       static_cast<QDialog*>(files)->accept();
                   });
    }
};

TEST_F(Import, ThePreviewListsTheRowsAndImportWritesTheTickedOnes) {
    std::ofstream(dir / "bank.csv")
        << "Date,Description,Amount\n3/3/1997,Phone Company,-61.25\n"
           "3/14/1997,Acme Corp invoice 7,\"1,200.00\"\n3/20/1997,Office supplies,-125.50\n"
           "3/28/1997,Transfer to savings,-500.00\n4/2/1997,Phone Company,-58.10\n"
           "12/31/1996,Last year's fee,-5.00\n";
    std::ofstream(dir / "VELM.DIC", std::ios::binary)
        << std::string("VELM code dictionary").append(30, ' ')
        << "\r\n[e=tele]\r\nphone\r\n[e=oe]\r\noffice\r\n";
    newAccount();
    steps.when(noPrompt, [&] { PostCommand(frame->GetHandle(), CM_FILE_IMPORT_TRANSACTIONS); });
    chooseFile("bank.csv");
    steps.when(dialogInFront, [&] {
        TDialog* d = dialogInFront();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->GetText(), "Import Transactions");
        EXPECT_EQ(d->GetDlgItem(3432)->GetText(),
                  "6 transactions: 5 new, 1 outside the tax year.  5 ticked to import.");
        desktop_test::saveScreenshot(*widgetOf(d), "desktop_app_import_preview.png");
        click(d, 1);
    });
    answerOk("Import Transactions");
    steps.when(noPrompt, [&] {
        EXPECT_EQ(widgetOf(frame)->windowTitle(), "VELM  -  March  1997");
        char text[64] = "";
        engine::SSGETFORMATTEDTEXTRC(hview, 4, 3, text, sizeof text);
        EXPECT_STREQ(text, "e=tele");
        EXPECT_TRUE(fs::exists(dir / "yr1997" / "imports.rec"));
        widgetOf(frame)->close();
    });
    EXPECT_EQ(run(), 0);
}

TEST_F(Import, ALongImportShowsItsProgressAndCancelStopsItWithNothingWritten) {
    std::ofstream(dir / "bank.csv") << "Date,Description,Amount\n3/13/1997,Phone Company,-61.25\n"
                                       "4/22/1997,Phone Company,-58.10\n";
    newAccount();
    // Every look at the clock is a quarter of a second later: the work has
    // gone on for a second by its fourth step.
    std::int64_t now = 0;
    host.clock = [&] { return now += 250; };
    bool seen = false;
    host.onPoll = [&] {
        auto* work = dynamic_cast<TProgressDialog*>(GetActiveWindow());
        if (seen || !work || !work->IsWindowVisible()) return;
        seen = true;
        EXPECT_EQ(work->GetText(), "Import Transactions");
        EXPECT_EQ(work->GetDlgItem(3461)->GetText().rfind("Reading the ledger of ", 0), 0u);
        EXPECT_FALSE(frame->IsWindowEnabled());
        QWidget* shown = widgetOf(work);
        ASSERT_NE(shown, nullptr);
        auto* bar = shown->findChild<QProgressBar*>();
        ASSERT_NE(bar, nullptr);
        const int position = static_cast<TProgressBar*>(work->GetDlgItem(3462))->GetPosition();
        EXPECT_GT(position, 0);
        EXPECT_EQ(bar->value(), position) << "the bar shows the core's position";
        desktop_test::saveScreenshot(*shown, "desktop_app_import_progress.png");
        auto* cancel = shown->findChild<QPushButton*>();
        ASSERT_NE(cancel, nullptr);
        EXPECT_TRUE(cancel->isEnabled());
        cancel->click();
    };
    steps.when(noPrompt, [&] { PostCommand(frame->GetHandle(), CM_FILE_IMPORT_TRANSACTIONS); });
    chooseFile("bank.csv");
    answerOk("Import Transactions");
    steps.when(noPrompt, [&] {
        EXPECT_TRUE(seen) << "the progress came up";
        EXPECT_TRUE(frame->IsWindowEnabled());
        EXPECT_FALSE(fs::exists(dir / "yr1997" / "imports.rec"));
        host.clock = nullptr;
        host.onPoll = nullptr;
        widgetOf(frame)->close();
    });
    EXPECT_EQ(run(), 0);
}

TEST_F(Import, WritingTheMonthsShowsItsProgressWithCancelGrayedAndEscapeDoesNotStopIt) {
    std::ofstream(dir / "bank.csv") << "Date,Description,Amount\n3/13/1997,Phone Company,-61.25\n"
                                       "4/22/1997,Phone Company,-58.10\n";
    newAccount();
    std::int64_t now = 0;
    bool seen = false;
    auto watchTheWriting = [&] {
        auto* work = dynamic_cast<TProgressDialog*>(GetActiveWindow());
        if (seen || !work || !work->IsWindowVisible()) return;
        seen = true;
        EXPECT_EQ(work->GetDlgItem(3461)->GetText(), "Writing the ledger of April");
        QWidget* shown = widgetOf(work);
        ASSERT_NE(shown, nullptr);
        auto* cancel = shown->findChild<QPushButton*>();
        ASSERT_NE(cancel, nullptr);
        EXPECT_FALSE(cancel->isEnabled()) << "writing is not stopped half way";
        desktop_test::saveScreenshot(*shown, "desktop_app_import_writing.png");
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(cancel, &down);
        QApplication::sendEvent(cancel, &up);
    };
    steps.when(noPrompt, [&] { PostCommand(frame->GetHandle(), CM_FILE_IMPORT_TRANSACTIONS); });
    chooseFile("bank.csv");
    steps.when(dialogInFront, [&] {
        TDialog* d = dialogInFront();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->GetDlgItem(3432)->GetText(), "2 transactions: 2 new.  2 ticked to import.");
        // From here on every look at the clock is half a second later.
        host.clock = [&] { return now += 500; };
        host.onPoll = watchTheWriting;
        click(d, 1);
    });
    answerOk("Import Transactions");
    steps.when(noPrompt, [&] {
        EXPECT_TRUE(seen) << "the writing's progress came up";
        host.clock = nullptr;
        host.onPoll = nullptr;
        EXPECT_TRUE(fs::exists(dir / "yr1997" / "imports.rec")) << "Escape did not stop it";
        widgetOf(frame)->close();
    });
    EXPECT_EQ(run(), 0);
}

TEST_F(Import, AFileWithoutKnownColumnsAsksForItsLayout) {
    std::ofstream(dir / "card.csv") << "1997-03-01;Hardware store;-19,99\n1997-03-02;Refund;5,00\n";
    newAccount();
    steps.when(noPrompt, [&] { PostCommand(frame->GetHandle(), CM_FILE_IMPORT_TRANSACTIONS); });
    chooseFile("card.csv");
    steps.when(dialogInFront, [&] {
        TDialog* d = dialogInFront();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->GetText(), "CSV Layout");
        EXPECT_EQ(d->GetDlgItem(3444)->GetText(), "semicolon");
        d->GetDlgItem(3443)->SetText("Hardware card");
        d->GetDlgItem(3446)->SetText("1");
        d->GetDlgItem(3448)->SetText("2");
        d->GetDlgItem(3449)->SetText("3");
        desktop_test::saveScreenshot(*widgetOf(d), "desktop_app_import_layout.png");
        click(d, 2);
    });
    steps.when(noPrompt, [&] {
        EXPECT_FALSE(fs::exists(dir / "yr1997" / "imports.rec"));
        widgetOf(frame)->close();
    });
    EXPECT_EQ(run(), 0);
}

}  // namespace
