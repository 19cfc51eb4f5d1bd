// File | Import Transactions on the desktop: the file chosen in the file
// dialog, the preview of its rows, Import.
#include <QFileDialog>
#include <fstream>

#include "account_desktop.h"

using namespace platform;
using namespace platform::qt;
namespace fs = std::filesystem;

namespace {

using Import = desktop_test::AccountDesktop;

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
    steps.when([] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); },
               [&] {
                   auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                   ASSERT_NE(files, nullptr);
                   EXPECT_EQ(files->windowTitle(), "Import Transactions");
                   files->selectFile(QString::fromStdString((dir / "bank.csv").string()));
                   static_cast<QDialog*>(files)->accept();
               });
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

TEST_F(Import, AFileWithoutKnownColumnsAsksForItsLayout) {
    std::ofstream(dir / "card.csv") << "1997-03-01;Hardware store;-19,99\n1997-03-02;Refund;5,00\n";
    newAccount();
    steps.when(noPrompt, [&] { PostCommand(frame->GetHandle(), CM_FILE_IMPORT_TRANSACTIONS); });
    steps.when([] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); },
               [&] {
                   auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                   ASSERT_NE(files, nullptr);
                   files->selectFile(QString::fromStdString((dir / "card.csv").string()));
                   static_cast<QDialog*>(files)->accept();
               });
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
