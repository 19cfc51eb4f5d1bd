/*
 * Common ground for the dialog tests: a sheet, a frame and a test host that plays the user. A test
 * queues steps with whenOpen() and then makes a dialog call, which blocks while the host runs the
 * steps one by one, each time the dialog waits for input. Inside a step, the helpers find controls
 * by id in the dialog opened last and send them input. The table of dialogs lets a test run the
 * same check over all that it lists.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/api/engine_calls.h"
#include "engine/api/sheet_registry.h"
#include "engine/dialogs/dialog_calls.h"
#include "engine/dialogs/dialog_ids.h"
#include "engine/model/sheet.h"
#include "engine/printing/print_calls.h"
#include "platform/core/application.h"
#include "platform/core/button.h"
#include "platform/core/dialog.h"
#include "platform/core/frame.h"
#include "platform/core/print_surface.h"
#include "platform/core/resources.h"
#include "platform_core/test_host.h"

// Fixes the second argument so that printing fits the one-parameter pointer in SheetDialog.
inline int16_t printWithDialog(engine::SSHandle hss) {
    return engine::SSFILEPRINT(hss, 1);
}

// Every dialog that takes only the sheet handle.
struct SheetDialog {
    const char* name;
    int16_t (*call)(engine::SSHandle);
};

// Built on the first call and shared from then on. A dialog added here is also put through the
// cancel test.
inline const std::vector<SheetDialog>& sheetDialogs() {
    static const std::vector<SheetDialog> all = {
        {"goto", engine::SSGOTODLG},
        {"sort", engine::SSSORTDLG},
        {"calculation", engine::SSCALCULATIONDLG},
        {"number format", engine::SSFORMATNUMBERDLG},
        {"font", engine::SSFORMATFONTDLG},
        {"alignment", engine::SSFORMATALIGNMENTDLG},
        {"border", engine::SSFORMATBORDERDLG},
        {"pattern", engine::SSFORMATPATTERNDLG},
        {"protection", engine::SSPROTECTIONDLG},
        {"palette", engine::SSCOLORPALETTEDLG},
        {"row height", engine::SSROWHEIGHTDLG},
        {"column width", engine::SSCOLWIDTHDLG},
        {"page setup", engine::SSFILEPAGESETUPDLG},
        {"print", printWithDialog},
        {"print setup", engine::SSFILEPRINTSETUPDLG},
    };
    return all;
}

// A sheet, a frame owning the dialogs and the test host that plays the user.
struct DialogFixture : ::testing::Test {
    TestHost host;
    platform::TApplication app{"test"};
    // Not deleted here; it is handed to app as its main window.
    platform::TDecoratedFrame* frame = nullptr;
    // Takes the place of a real printer while a test runs.
    platform::RecordingBackend printing;
    engine::SSHandle hss = 0;

    void SetUp() override {
        platform::resources().clear();
        frame = new platform::TDecoratedFrame(nullptr, "main");
        app.SetMainWindow(frame);
        // If this fails, SetUp stops and the test body is skipped, but TearDown still runs, with
        // hss still 0.
        ASSERT_TRUE(frame->Create());
        frame->Show();
        platform::installPrintBackend(&printing);
        hss = engine::createSheet();
    }
    void TearDown() override {
        // Uninstalled before the printing member it points to is destroyed.
        platform::installPrintBackend(nullptr);
        engine::releaseSheet(hss);
    }

    engine::Sheet& sheet() { return *engine::sheetOf(hss); }
    void put(int row, int col, const std::string& text) {
        // A failed ASSERT returns from this helper only; the test itself goes on.
        ASSERT_EQ(engine::SSSETENTRYRC(hss, int16_t(row), int16_t(col), text.c_str()), engine::Ok);
    }
    void select(int r1, int c1, int r2, int c2) {
        ASSERT_EQ(engine::SSSETSELECTION(hss, int16_t(r1), int16_t(c1), int16_t(r2), int16_t(c2)),
                  engine::Ok);
    }
    const engine::Style& styleAt(int row, int col) { return sheet().effectiveStyle(row, col); }

    // Runs `then` when the next modal dialog waits for input.
    void whenOpen(std::function<void()> then) { host.steps.push_back(std::move(then)); }
    // Needs a dialog to have been opened in this test; until then lastDialog is null.
    platform::TDialog& dialog() { return *static_cast<platform::TDialog*>(host.lastDialog); }
    platform::TWindow* item(int id) {
        platform::TWindow* w = dialog().GetDlgItem(id);
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        // A missing control is reported and null is returned.
        EXPECT_TRUE(w) << "no control " << id;
        return w;
    }
    void type(int id, const std::string& text) {
        // Sets the whole text, so nothing typed earlier has to be deleted first.
        input::post(platform::MsgType::SetText, item(id)->GetHandle(), -1, text);
    }
    // The index counts from 0, in combo boxes and list boxes alike.
    void choose(int id, int index) {
        input::post(platform::MsgType::SelectItem, item(id)->GetHandle(), index);
    }
    void click(int id) { input::click(item(id)); }
    void ok() { click(platform::IDOK); }
    void cancel() { click(platform::IDCANCEL); }
};
