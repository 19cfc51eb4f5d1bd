// Printing on a desktop without a printer: File | Print says that no
// printer is set up and how to print to a PDF file instead.
#include <QMessageBox>
#include <QPrinterInfo>

#include "account_desktop.h"

using namespace platform;

namespace {

using Printing = desktop_test::AccountDesktop;

TEST_F(Printing, WithoutAPrinterItSaysHowToPrintToAFile) {
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "a printer is set up";
    unsetenv("VELM_PRINT_DIR");
    steps.then([&] {
        frame->CmFileNew();
        EXPECT_EQ(engine::SSSETENTRYRC(hview, 4, 2, "Rent"), 0);
        PostCommand(frame->GetHandle(), CM_FILE_PRINT_SS);
    });
    steps.when(dialogInFront, [&] {
        TDialog* d = dialogInFront();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->GetText(), "Print");
        click(d, 1);
    });
    steps.when([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); },
               [&] {
                   auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                   ASSERT_NE(box, nullptr);
                   EXPECT_EQ(box->text().toStdString(),
                             "No printer is set up.  To print to a PDF file instead, choose File "
                             "| Print and check \"Print to file\" #19");
                   desktop_test::saveScreenshot(*box, "desktop_app_no_printer.png");
                   box->button(QMessageBox::Ok)->click();
               });
    steps.when(noPrompt, [&] {
        IsSSModified = 0;
        widgetOf(frame)->close();
    });
    EXPECT_EQ(run(), 0);
}

}  // namespace
