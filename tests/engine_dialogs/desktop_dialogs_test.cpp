// The engine's dialogs on the desktop: each opens as a real window over the
// frame, takes the user's keys, and is kept as a screenshot for a look.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include "desktop_app.h"
#include "engine/api/engine_calls.h"
#include "engine/api/sheet_registry.h"
#include "engine/dialogs/dialog_calls.h"
#include "engine/dialogs/dialog_ids.h"
#include "engine/model/sheet.h"
#include "engine/printing/print_calls.h"
#include "platform/core/key_state.h"
#include "platform/core/window.h"
#include "platform/qt/desktop_host.h"
#include "test_frame.h"
#include "user_steps.h"

using namespace platform;

namespace {

// Runs a dialog call inside a real event loop. A test queues steps, then calls run(); open() posts
// a command that leads to app.onOpen, which runs the current call and keeps its return value in
// result.
class DesktopEngineDialogs : public testing::Test {
  protected:
    static void SetUpTestSuite() { desktop_test::app(); }
    void SetUp() override {
        desktop_test::registerFrameResources();
        // Key state is shared by the whole process, so a key left down by an earlier test must not
        // reach this one.
        keyState().reset();
        installHost(&host);
        hss = engine::createSheet();
        engine::SSSETENTRYRC(hss, 1, 1, "1234.5");
        engine::SSSETENTRYRC(hss, 2, 1, "7");
        // The sort dialog needs more than one selected cell to open.
        engine::SSSETSELECTION(hss, 1, 1, 2, 2);
        app.onOpen = [this] { result = call(hss); };
    }
    void TearDown() override {
        // Uninstalled here, while the host member still exists.
        installHost(nullptr);
        engine::releaseSheet(hss);
    }
    // Must come after the test has queued its steps: the step added here closes the frame, which
    // ends app.Run(). The check on done() catches a loop that ended before the steps were used up.
    void run() {
        steps.then([this] { host.views().widget(app.frame()->GetHandle())->close(); });
        steps.start();
        app.Run();
        EXPECT_TRUE(steps.done());
    }
    void open() {
        // Posted, not called directly, because the dialog call blocks until the dialog closes.
        // This way the step returns and the next one can run while the dialog is open.
        steps.then([this] { PostCommand(app.frame()->GetHandle(), 24332); });
    }
    // Gives null when the active window is not a dialog, so a dialog that failed to open shows up
    // as a failed check.
    QWidget* dialogWidget() {
        TWindow* active = GetActiveWindow();
        return active && active->kind() == WindowKind::Dialog
                   ? host.views().widget(active->GetHandle())
                   : nullptr;
    }
    // Usable only while the dialog is the active window and has a control with this id.
    QWidget* control(int id) {
        return host.views().widget(GetActiveWindow()->ChildWithId(id)->GetHandle());
    }

    // Declared before app, so it is destroyed after it.
    qt::DesktopHost host;
    desktop_test::FrameApp app;
    desktop_test::UserSteps steps;
    engine::SSHandle hss = 0;
    int16_t (*call)(engine::SSHandle) = nullptr;
    // -1 stands for no call having returned yet.
    int result = -1;
};

// The file member becomes part of the screenshot's name. A call that takes more than the handle is
// wrapped in a lambda without captures, which converts to this pointer type.
struct Shown {
    const char* file;
    int16_t (*call)(engine::SSHandle);
};

}  // namespace

TEST_F(DesktopEngineDialogs, EachOpensOverTheFrameAndEscapeCancels) {
    const Shown all[] = {
        {"goto", engine::SSGOTODLG},
        {"sort", engine::SSSORTDLG},
        {"calculation", engine::SSCALCULATIONDLG},
        {"number_format", engine::SSFORMATNUMBERDLG},
        {"font", engine::SSFORMATFONTDLG},
        {"alignment", engine::SSFORMATALIGNMENTDLG},
        {"border", engine::SSFORMATBORDERDLG},
        {"pattern", engine::SSFORMATPATTERNDLG},
        {"protection", engine::SSPROTECTIONDLG},
        {"palette", engine::SSCOLORPALETTEDLG},
        {"row_height", engine::SSROWHEIGHTDLG},
        {"column_width", engine::SSCOLWIDTHDLG},
        {"page_setup", engine::SSFILEPAGESETUPDLG},
        {"print", [](engine::SSHandle h) { return engine::SSFILEPRINT(h, 1); }},
        {"print_setup", engine::SSFILEPRINTSETUPDLG},
    };
    for (const Shown& s : all) {
        // The loop only queues steps; they run in run(). So call is set in a step of its own, just
        // before the dialog it belongs to is opened.
        steps.then([this, s] { call = s.call; });
        open();
        steps.then([this, s] {
            QWidget* d = dialogWidget();
            // A failed ASSERT leaves this step only; the steps after it still run.
            ASSERT_TRUE(d && d->isVisible()) << s.file;
            EXPECT_TRUE(d->isModal());
            d->grab().save(
                desktop_test::screenshotPath(QString("engine_dialog_%1.png").arg(s.file)), "PNG");
            // The key goes to the control that has the focus, as a user's would, or to the dialog
            // if none has it.
            QTest::keyClick(d->focusWidget() ? d->focusWidget() : d, Qt::Key_Escape);
        });
        steps.then([this, s] {
            EXPECT_EQ(result, engine::Cancelled) << s.file;
            // Reset so that the Cancelled of this dialog cannot pass for the result of the next.
            result = -1;
        });
    }
    run();
}

TEST_F(DesktopEngineDialogs, GotoTakesTypedKeys) {
    call = engine::SSGOTODLG;
    open();
    steps.then([this] {
        auto* edit = qobject_cast<QLineEdit*>(control(engine::dialogs::kGotoReference));
        ASSERT_TRUE(edit);
        EXPECT_EQ(edit->text(), "A1");
        edit->setFocus();
        // Without this the keys would be added to the "A1" already there instead of replacing it.
        edit->selectAll();
        QTest::keyClicks(edit, "d12");
        QTest::keyClick(edit, Qt::Key_Return);
    });
    steps.then([this] {
        EXPECT_EQ(result, engine::Ok);
        // D12 is row 12, column 4; CellRef takes the row first.
        EXPECT_EQ(engine::sheetOf(hss)->selection().active(), (engine::CellRef{12, 4}));
    });
    run();
}
