#include "engine/view/recalc_feedback.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/model/sheet.h"
#include "platform/core/application.h"
#include "platform/core/frame.h"
#include "platform/core/host.h"
#include "platform/core/key_state.h"
#include "platform/core/virtual_keys.h"

namespace {

using namespace engine;
using namespace platform;

// A host whose user presses Escape at the given poll, and which records the
// main window's cursors.
class EscapeHost : public Host {
  public:
    bool waitForInput(Wait wait) override {
        if (wait == Wait::Poll && ++polls == pressAt) {
            keyState().physicalDown(vk::Escape);
            keyState().physicalUp(vk::Escape);
        }
        return false;
    }
    void windowChanged(const TWindow& window, WindowChange what) override {
        if (what == WindowChange::Cursor) cursors.push_back(window.GetCursor().shape);
    }
    int messageBox(const MessageBoxRequest&) override { return IDOK; }
    std::optional<std::string> inputDialog(const InputDialogRequest&) override { return {}; }
    std::optional<std::string> fileDialog(const FileDialogRequest&) override { return {}; }
    int polls = 0;
    int pressAt = 0;
    std::vector<CursorShape> cursors;
};

class RecalcFeedbackTest : public ::testing::Test {
  protected:
    void SetUp() override {
        installHost(&host);
        keyState().reset();
        app.SetMainWindow(new TFrameWindow(nullptr, "Sheet"));
        ASSERT_TRUE(app.GetMainWindow()->Create());
        setRecalcWatch(&feedback);
        // 20000 formulas, each on a number of its own.
        sheet.holdRecalc();
        for (int r = 1; r <= 5000; ++r) {
            for (int c = 1; c <= 4; ++c) {
                sheet.setNumber(r, c, c);
                sheet.setEntry(r, c + 4, "=" + columnName(c) + std::to_string(r) + "*2");
            }
        }
        sheet.releaseRecalc();
    }
    void TearDown() override {
        setRecalcWatch(nullptr);
        installHost(nullptr);
    }
    // Changes every number; the formulas follow at the release.
    void changeNumbers(double by) {
        sheet.holdRecalc();
        for (int r = 1; r <= 5000; ++r)
            for (int c = 1; c <= 4; ++c) sheet.setNumber(r, c, c + by);
        sheet.releaseRecalc();
    }
    int formulasShowing(double by) const {
        int n = 0;
        for (int r = 1; r <= 5000; ++r)
            for (int c = 1; c <= 4; ++c) n += sheet.value(r, c + 4).asNumber() == 2 * (c + by);
        return n;
    }

    EscapeHost host;
    TApplication app;
    view::RecalcFeedback feedback{std::chrono::milliseconds(0), std::chrono::milliseconds(0)};
    Sheet sheet;
};

TEST_F(RecalcFeedbackTest, LongRecalculationShowsTheHourglassThenTheCursorAgain) {
    changeNumbers(10);
    EXPECT_EQ(formulasShowing(10), 20000);
    ASSERT_GE(host.cursors.size(), 2u);
    EXPECT_EQ(host.cursors.front(), CursorShape::Hourglass);
    EXPECT_EQ(host.cursors.back(), CursorShape::Arrow);
    EXPECT_EQ(app.GetMainWindow()->GetCursor(), Cursor::arrow());
}

TEST_F(RecalcFeedbackTest, EscapeStopsItAndTheNextRecalculationFinishes) {
    host.pressAt = host.polls + 2;
    changeNumbers(10);
    int done = formulasShowing(10);
    EXPECT_GT(done, 0);
    EXPECT_LT(done, 20000) << "Escape did not stop the recalculation";
    EXPECT_EQ(formulasShowing(0), 20000 - done) << "the rest keep their old values";
    EXPECT_EQ(app.GetMainWindow()->GetCursor(), Cursor::arrow());

    sheet.recalc();
    EXPECT_EQ(formulasShowing(10), 20000);
}

TEST_F(RecalcFeedbackTest, AnEscapePressedBeforeTheRecalculationDoesNotStopIt) {
    keyState().physicalDown(vk::Escape);  // cancelled an edit, say
    keyState().physicalUp(vk::Escape);
    changeNumbers(10);
    EXPECT_EQ(formulasShowing(10), 20000);
}

}  // namespace
