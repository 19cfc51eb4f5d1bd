// An account on the desktop: File | New Account through its dialog and
// questions, a month ledger with rows, and the Business Use dialog.
#include "account_desktop.h"

using namespace platform;
using namespace platform::qt;
namespace fs = std::filesystem;

namespace {

using Accounts = desktop_test::AccountDesktop;

TEST_F(Accounts, NewAccountThenAMonthLedgerAndBusinessUse) {
    newAccount([this](TDialog* d) {
        desktop_test::saveScreenshot(*widgetOf(d), "desktop_app_new_account.png");
    });
    steps.when(noPrompt, [&] {
        EXPECT_TRUE(fs::exists(dir / "yr1997" / "use.vts"));
        PostCommand(frame->GetHandle(), CM_MONTH_MAR);
    });
    steps.then([&] {
        EXPECT_EQ(widgetOf(frame)->windowTitle(), "VELM  -  March  1997");
        const char* rows[][4] = {{"3/2/1997", "Flour and sugar", "e=s/m", "125.50"},
                                 {"3/9/1997", "Delivery van repair", "e=r/m-v", "310.00"},
                                 {"3/15/1997", "Wedding cake", "", ""}};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c)
                engine::SSSETENTRYRC(hview, static_cast<std::int16_t>(r + 4),
                                     static_cast<std::int16_t>(c + 1), rows[r][c]);
        engine::SSSETENTRYRC(hview, 6, 6, "480.00");
        widgetOf(frame)->resize(900, 420);
    });
    steps.then([&] {
        desktop_test::saveScreenshot(*widgetOf(frame), "desktop_app_month_ledger.png");
        PostCommand(frame->GetHandle(), CM_TOOLS_BUSINESS_USE);
    });
    steps.when(dialogInFront, [&] {
        TDialog* d = dialogInFront();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->GetText(), "Partial Business Use");
        EXPECT_EQ(d->GetDlgItem(3202)->GetText(), "100.00");
        desktop_test::saveScreenshot(*widgetOf(d), "desktop_app_business_use.png");
        click(d, 2);
    });
    steps.when(noPrompt, [&] {
        EXPECT_EQ(widgetOf(frame)->windowTitle(), "VELM  -  Partial Business Use  1997");
        fs::current_path(dir);
        PostCommand(frame->GetHandle(), CM_FILE_OPEN_ACCOUNT);
    });
    steps.when(dialogInFront, [&] {
        TDialog* d = dialogInFront();
        EXPECT_EQ(d->GetText(), "Find Directory");
        EXPECT_EQ(d->GetDlgItem(3006)->GetText(), (dir / "yr1997").string())
            << "it starts in the current account's folder";
        desktop_test::saveScreenshot(*widgetOf(d), "desktop_app_find_directory.png");
        click(d, 2);
    });
    steps.when(noPrompt, [&] { widgetOf(frame)->close(); });
    EXPECT_EQ(run(), 0);
}

// A month whose last entry is in row 16383 stops the yearly statement with
// one message naming the month; the box is looked at on the screenshot.
TEST_F(Accounts, AFullMonthStopsTheYearlyStatementWithOneMessage) {
    newAccount();
    steps.when(noPrompt, [&] { PostCommand(frame->GetHandle(), CM_MONTH_MAR); });
    steps.then([&] {
        engine::SSSETENTRYRC(hview, 16383, 1, "3/31/1997");
        engine::SSSETENTRYRC(hview, 16383, 4, "25");
        IsSSModified = 1;
        PostCommand(frame->GetHandle(), CM_TOOLS_YEAR_STATEMENT);
    });
    // The changed March is saved under its name at the save question.
    steps.when([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); },
               [] {
                   auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                   ASSERT_NE(box, nullptr);
                   EXPECT_EQ(box->windowTitle().toStdString(), "Save Spreadsheet?");
                   box->button(QMessageBox::Yes)->click();
               });
    steps.when([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); },
               [] {
                   auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                   ASSERT_NE(box, nullptr);
                   EXPECT_EQ(box->windowTitle().toStdString(), "VELM Error");
                   EXPECT_TRUE(box->text().startsWith("The TOTAL row of March's ledger"))
                       << box->text().toStdString();
                   desktop_test::saveScreenshot(*box, "desktop_app_full_month.png");
                   box->button(QMessageBox::Ok)->click();
               });
    steps.when(noPrompt, [&] {
        EXPECT_EQ(widgetOf(frame)->windowTitle(), "VELM  -  3 /  1997");
        widgetOf(frame)->close();
    });
    EXPECT_EQ(run(), 0);
}

}  // namespace
