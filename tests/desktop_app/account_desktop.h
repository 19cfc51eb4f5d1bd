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

#include "app/sdi_frame.h"
#include "app/shell_globals.h"
#include "platform/core/application.h"
#include "platform/core/button.h"
#include "platform/core/dialog.h"
#include "platform/core/key_state.h"
#include "platform/qt/desktop_host.h"
#include "platform/services/profile.h"
#include "program_on_desktop.h"
#include "resources/command_ids.h"

namespace desktop_test {

using namespace platform;
using namespace platform::qt;
namespace fs = std::filesystem;

class AccountDesktop : public ProgramOnDesktop {
  protected:
    void SetUp() override {
        ProgramOnDesktop::SetUp();
        setenv("VELM_TODAY", "1997-03-15", 1);
    }
    void TearDown() override {
        unsetenv("VELM_TODAY");
        // The account's locked sheets, writable again so that they can go.
        std::error_code ec;
        for (auto& e : fs::recursive_directory_iterator(dir, ec))
            fs::permissions(e.path(), fs::perms::owner_write, fs::perm_options::add, ec);
        ProgramOnDesktop::TearDown();
    }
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
};

}  // namespace desktop_test
