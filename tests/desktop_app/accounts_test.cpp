// An account on the desktop: File | New Account through its dialog and
// questions, a month ledger with rows, and the Business Use dialog.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <cstdlib>
#include <filesystem>

#include "../desktop/desktop_app.h"
#include "../desktop/user_steps.h"
#include "app/owl_main.h"
#include "app/sdi_frame.h"
#include "app/shell_globals.h"
#include "platform/core/application.h"
#include "platform/core/button.h"
#include "platform/core/dialog.h"
#include "platform/core/key_state.h"
#include "platform/qt/desktop_host.h"
#include "platform/services/profile.h"
#include "resources/command_ids.h"

using namespace platform;
using namespace platform::qt;
namespace fs = std::filesystem;

namespace {

class Accounts : public testing::Test {
  protected:
    static void SetUpTestSuite() { desktop_test::app(); }
    void SetUp() override {
        dir = fs::temp_directory_path() / ("velm_desktop_accounts_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        setenv("VELM_INI", (dir / "VELM.ini").c_str(), 1);
        setenv("VELM_TODAY", "1997-03-15", 1);
        keyState().reset();
        installHost(&host);
    }
    void TearDown() override {
        installHost(nullptr);
        unsetenv("VELM_INI");
        unsetenv("VELM_TODAY");
        std::error_code ec;
        for (auto& e : fs::recursive_directory_iterator(dir, ec))
            fs::permissions(e.path(), fs::perms::owner_write, fs::perm_options::add, ec);
        fs::remove_all(dir);
    }
    QWidget* widgetOf(const TWindow* window) { return host.views().widget(window->GetHandle()); }
    // Answers the message box in front with OK, after checking its caption.
    void answerOk(const char* caption) {
        steps.when([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); },
                   [caption] {
                       auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                       ASSERT_NE(box, nullptr) << caption;
                       EXPECT_EQ(box->windowTitle().toStdString(), caption);
                       box->button(QMessageBox::Ok)->click();
                   });
    }
    static TDialog* dialogInFront() { return dynamic_cast<TDialog*>(GetActiveWindow()); }
    // A click on a dialog's button, posted as the user's click is.
    static void click(TDialog* d, int id) {
        Message m;
        m.type = MsgType::Click;
        m.target = d->GetDlgItem(id)->GetHandle();
        PostMessage(std::move(m));
    }
    static bool noPrompt() { return !QApplication::activeModalWidget() && !dialogInFront(); }

    fs::path dir;
    DesktopHost host;
    desktop_test::UserSteps steps;
};

TEST_F(Accounts, NewAccountThenAMonthLedgerAndBusinessUse) {
    // VELM's folder is the temporary one, which does not hold the program.
    platform::WritePrivateProfileString("Setup", "AppDir", dir.c_str(), "c:\\windows\\VELM.ini");
    steps.then([&] { PostCommand(frame->GetHandle(), CM_FILE_NEW_YEAR); });
    answerOk("File Not Found");
    steps.when(dialogInFront, [&] {
        TDialog* d = dialogInFront();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->GetText(), "New Account Data");
        d->GetDlgItem(3304)->SetText("Ann's Bakery");
        d->GetDlgItem(3306)->SetText((dir / "yr1997").string());
        desktop_test::saveScreenshot(*widgetOf(d), "desktop_app_new_account.png");
        click(d, 1);
    });
    answerOk("Create Files?");
    answerOk("VELM Reminder");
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
        EXPECT_EQ(d->GetDlgItem(3006)->GetText(), dir.string());
        desktop_test::saveScreenshot(*widgetOf(d), "desktop_app_find_directory.png");
        click(d, 2);
    });
    steps.when(noPrompt, [&] { widgetOf(frame)->close(); });
    char name[] = "velm";
    char* argv[] = {name, nullptr};
    steps.start();
    const fs::path startDir = fs::current_path();
    EXPECT_EQ(OwlMain(1, argv), 0);
    EXPECT_TRUE(steps.done());
    fs::current_path(startDir);
}

}  // namespace
