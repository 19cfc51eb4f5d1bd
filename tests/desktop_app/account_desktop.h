#pragma once
// The desktop with VELM's program and a settings file in a temporary folder
// of its own; prompts answered and dialogs driven as a user does.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <cstdlib>
#include <filesystem>
#include <functional>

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

namespace desktop_test {

using namespace platform;
using namespace platform::qt;
namespace fs = std::filesystem;

class AccountDesktop : public testing::Test {
  protected:
    static void SetUpTestSuite() { desktop_test::app(); }
    void SetUp() override {
        dir = fs::temp_directory_path() / ("velm_desktop_account_" + std::to_string(::getpid()));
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
    // File | New Account for "Ann's Bakery" in dir/yr1997, its questions
    // answered; `look` sees the filled-in dialog before OK.
    void newAccount(std::function<void(TDialog*)> look = {}) {
        // VELM's folder is the temporary one, which does not hold the program.
        platform::WritePrivateProfileString("Setup", "AppDir", dir.c_str(),
                                            "c:\\windows\\VELM.ini");
        steps.then([&] { PostCommand(frame->GetHandle(), CM_FILE_NEW_YEAR); });
        answerOk("File Not Found");
        steps.when(dialogInFront, [this, look] {
            TDialog* d = dialogInFront();
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->GetText(), "New Account Data");
            d->GetDlgItem(3304)->SetText("Ann's Bakery");
            d->GetDlgItem(3306)->SetText((dir / "yr1997").string());
            if (look) look(d);
            click(d, 1);
        });
        answerOk("Create Files?");
        answerOk("VELM Reminder");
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

}  // namespace desktop_test
