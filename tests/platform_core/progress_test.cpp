/*
 * Exercises the dialog that long work shows while it runs, by calling Advance as a worker would
 * and moving the test host's clock by hand. Each Advance gives the host a poll, in which a test
 * can post the user's Escape or click, and answers whether the work may go on. The dialog appears
 * only after a second of work, disables its owner meanwhile and goes away when the progress object
 * does.
 */
#include <gtest/gtest.h>

#include "platform/core/application.h"
#include "platform/core/frame.h"
#include "platform/core/key_state.h"
#include "platform/core/progress_bar.h"
#include "platform/core/progress_dialog.h"
#include "platform/core/virtual_keys.h"
#include "test_host.h"

using namespace platform;

namespace {

using C = ControlResource;
// The ids of the dialog, its text line and its bar; each test passes them to TProgressDialog, so
// they must match the resource built in SetUp.
constexpr int kDialog = 700, kText = 701, kBar = 702;

// Key state and resources outlive a single test, so both are cleared before each one, and key
// state again afterwards, to keep a pressed Escape from reaching the next test.
struct ProgressFixture : ::testing::Test {
    TestHost host;
    TApplication app{"test"};
    TDecoratedFrame* frame = nullptr;

    void SetUp() override {
        keyState().reset();
        resources().clear();
        DialogResource d;
        d.caption = "Working";
        d.place = {20, 20, 200, 60};
        d.controls = {
            C::of(ControlKind::Static, kText, "", {6, 6, 188, 10}),
            C::of(ControlKind::ProgressBar, kBar, "", {6, 20, 188, 10}),
            C::of(ControlKind::Button, IDCANCEL, "Cancel", {75, 38, 50, 14},
                  style::Visible | style::TabStop),
        };
        resources().addDialog(kDialog, d);
        frame = new TDecoratedFrame(nullptr, "main");
        app.SetMainWindow(frame);
        ASSERT_TRUE(frame->Create());
        frame->Show();
    }
    void TearDown() override { keyState().reset(); }
};

// The cast is unchecked, so kBar must stay the id of the ProgressBar control, and the dialog must
// already have its window.
int position(TProgressDialog& work) {
    return static_cast<TProgressBar*>(work.GetDlgItem(kBar))->GetPosition();
}

}  // namespace

TEST_F(ProgressFixture, QuickWorkShowsNothingLongWorkShowsItsDialogOverItsDisabledOwner) {
    {
        TProgressDialog work(frame, kDialog, kText, kBar);
        // The work began at clock 0, so 999 is the last millisecond before the dialog is due.
        host.clock = 999;
        EXPECT_TRUE(work.Advance("Reading", 0.5));
        EXPECT_FALSE(work.IsWindow()) << "under a second of work shows no dialog";
        EXPECT_GE(host.polls, 1) << "each step lets the host post what the user did";
    }
    // The first dialog object is gone by now, and as its window was never created there is no
    // destroyed entry either.
    EXPECT_TRUE(host.log.empty());
    {
        TProgressDialog work(frame, kDialog, kText, kBar);
        // This work began at 999 and is now at 1999, exactly 1000 later, which is enough to show
        // the dialog.
        host.clock += 1000;
        EXPECT_TRUE(work.Advance("Reading the file", 0.25));
        ASSERT_TRUE(work.IsWindowVisible());
        EXPECT_EQ(work.GetText(), "Working");
        EXPECT_EQ(work.GetDlgItem(kText)->GetText(), "Reading the file");
        EXPECT_EQ(position(work), 25);
        EXPECT_FALSE(frame->IsWindowEnabled()) << "the owner takes no input meanwhile";
        // The bar runs from 0 to 100, so 0.25 gave 25 above, while 1.7 would give 170 and is held
        // at 100.
        EXPECT_TRUE(work.Advance("Writing", 1.7));
        EXPECT_EQ(position(work), 100);
        EXPECT_EQ(work.GetDlgItem(kText)->GetText(), "Writing");
    }
    // Leaving the block destroyed the progress object, and that is what enables the owner again.
    EXPECT_TRUE(frame->IsWindowEnabled());
    EXPECT_EQ(host.log,
              (std::vector<std::string>{"created Working", "shown Working", "destroyed Working"}));
}

TEST_F(ProgressFixture, CancelOrEscapeStopsTheWorkAndOtherInputWaits) {
    // Both ways of stopping go through the same checks, each with a dialog of its own, as a stop
    // once asked cannot be taken back.
    for (const bool escape : {false, true}) {
        TProgressDialog work(frame, kDialog, kText, kBar);
        host.clock += 2000;
        ASSERT_TRUE(work.Advance("Reading", 0.1));
        // Runs inside the next Advance, during its poll. It clears itself so that later polls post
        // nothing more, and does so last because the assignment destroys the running closure with
        // its captures.
        host.onPoll = [&] {
            PostTypedText(frame->GetHandle(), "x");  // for the frame: it waits
            if (escape)
                input::key(0, vk::Escape);
            else
                input::click(work.GetDlgItem(IDCANCEL));
            host.onPoll = nullptr;
        };
        EXPECT_FALSE(work.Advance("Reading", 0.2));
        EXPECT_TRUE(work.StopAsked());
        EXPECT_FALSE(work.Advance("Reading", 0.3)) << "a stop stays asked";
        EXPECT_TRUE(work.IsWindowVisible()) << "the dialog stays until the work ends";
        EXPECT_TRUE(app.HasPendingMessages()) << "the frame's input is still queued";
    }
}

TEST_F(ProgressFixture, AnEscapePressedBeforeTheWorkBeganDoesNotStopIt) {
    // The target is 0, no particular window. The press is pumped before the progress object
    // exists, so Advance must count only presses made after the work began.
    input::key(0, vk::Escape);  // closed something else, say, and nobody asked since
    app.PumpWaitingMessages();
    TProgressDialog work(frame, kDialog, kText, kBar);
    EXPECT_TRUE(work.Advance("Reading", 0.1));
    EXPECT_FALSE(work.StopAsked());
}

TEST_F(ProgressFixture, WorkThatMustNotBeStoppedGraysCancelAndIgnoresEscape) {
    TProgressDialog work(frame, kDialog, kText, kBar);
    // Set before the dialog has a window, so the setting must be remembered and applied when the
    // Cancel button is created.
    work.SetStoppable(false);
    host.clock += 1500;
    ASSERT_TRUE(work.Advance("Writing", 0.5));
    EXPECT_FALSE(work.GetDlgItem(IDCANCEL)->IsWindowEnabled());
    host.onPoll = [&] {
        input::key(0, vk::Escape);
        input::click(work.GetDlgItem(IDCANCEL));
        host.onPoll = nullptr;
    };
    EXPECT_TRUE(work.Advance("Writing", 0.6));
    // A second step catches input that the first might have left to take effect later.
    EXPECT_TRUE(work.Advance("Writing", 0.7));
    EXPECT_FALSE(work.StopAsked());
    // With the dialog on screen the change reaches the button at once, without another Advance.
    work.SetStoppable(true);
    EXPECT_TRUE(work.GetDlgItem(IDCANCEL)->IsWindowEnabled());
}
