// A generated yearly statement on the desktop: an account made with File |
// New Account, rows in March and April, Tools | Yearly Statement | Generate.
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

class Statements : public testing::Test {
  protected:
    static void SetUpTestSuite() { desktop_test::app(); }
    void SetUp() override {
        dir = fs::temp_directory_path() / ("velm_desktop_statements_" + std::to_string(::getpid()));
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

TEST_F(Statements, YearlyStatementOfTwoMonths) {
    platform::WritePrivateProfileString("Setup", "AppDir", dir.c_str(), "c:\\windows\\VELM.ini");
    steps.then([&] { PostCommand(frame->GetHandle(), CM_FILE_NEW_YEAR); });
    answerOk("File Not Found");
    steps.when(dialogInFront, [&] {
        TDialog* d = dialogInFront();
        ASSERT_NE(d, nullptr);
        d->GetDlgItem(3304)->SetText("Ann's Bakery");
        d->GetDlgItem(3306)->SetText((dir / "yr1997").string());
        click(d, 1);
    });
    answerOk("Create Files?");
    answerOk("VELM Reminder");
    // Rows of March and April, each month saved; by hand: credits 480 +
    // 900, supplies 125.50 + 74.50, van repair 310, a printer 700.
    const char* march[][6] = {{"3/2/1997", "Flour and sugar", "e=s/m", "125.50", "", ""},
                              {"3/9/1997", "Delivery van repair", "e=r/m-v", "310.00", "", ""},
                              {"3/15/1997", "Wedding cake", "", "", "", "480.00"}};
    const char* april[][6] = {{"4/3/1997", "Flour", "e=s/m", "74.50", "", ""},
                              {"4/8/1997", "Office printer", "a=5yr", "700.00", "", ""},
                              {"4/20/1997", "Catering", "", "", "", "900.00"}};
    auto enter = [](const char* (*rows)[6]) {
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 6; ++c)
                if (rows[r][c][0])
                    engine::SSSETENTRYRC(hview, static_cast<std::int16_t>(r + 4),
                                         static_cast<std::int16_t>(c + 1), rows[r][c]);
        IsSSModified = 1;
        PostCommand(frame->GetHandle(), CM_FILE_SAVE_SS);
    };
    steps.when(noPrompt, [&] { PostCommand(frame->GetHandle(), CM_MONTH_MAR); });
    steps.then([&] { enter(march); });
    steps.then([&] { PostCommand(frame->GetHandle(), CM_MONTH_APR); });
    steps.then([&] { enter(april); });
    steps.then([&] { PostCommand(frame->GetHandle(), CM_TOOLS_YEAR_STATEMENT); });
    steps.when(noPrompt, [&] {
        EXPECT_EQ(widgetOf(frame)->windowTitle(), "VELM  -  Yearly Statement  1997");
        auto shown = [](int row, int col) {
            char text[256] = "";
            engine::SSGETFORMATTEDTEXTRC(hview, static_cast<std::int16_t>(row),
                                         static_cast<std::int16_t>(col), text, sizeof text);
            return std::string(text);
        };
        EXPECT_EQ(shown(7, 6), "$1,380.00 ");
        EXPECT_EQ(shown(12, 4), "$700.00 ");
        EXPECT_EQ(shown(29, 4), "$310.00 ");
        EXPECT_EQ(shown(54, 4), "$200.00 ");
        EXPECT_EQ(shown(67, 4), "$1,210.00 ");
        EXPECT_EQ(fs::status(dir / "yr1997" / "yr.vts").permissions() & fs::perms::owner_write,
                  fs::perms::none);
        widgetOf(frame)->resize(900, 640);
    });
    steps.then([&] {
        desktop_test::saveScreenshot(*widgetOf(frame), "desktop_app_yearly_statement.png");
        widgetOf(frame)->close();
    });
    char name[] = "velm";
    char* argv[] = {name, nullptr};
    steps.start();
    const fs::path startDir = fs::current_path();
    EXPECT_EQ(OwlMain(1, argv), 0);
    EXPECT_TRUE(steps.done());
    fs::current_path(startDir);
}

}  // namespace
