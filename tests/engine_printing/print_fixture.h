#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/api/engine_calls.h"
#include "engine/api/sheet_registry.h"
#include "engine/model/sheet.h"
#include "platform/core/application.h"
#include "platform/core/frame.h"
#include "platform/core/print_surface.h"
#include "platform/core/resources.h"
#include "platform_core/test_host.h"

// A sheet, a frame for dialogs, the test host and a recording print backend.
struct PrintFixture : ::testing::Test {
    TestHost host;
    platform::TApplication app{"test"};
    platform::TDecoratedFrame* frame = nullptr;
    platform::RecordingBackend backend;
    engine::SSHandle hss = 0;

    void SetUp() override {
        platform::resources().clear();
        frame = new platform::TDecoratedFrame(nullptr, "main");
        app.SetMainWindow(frame);
        ASSERT_TRUE(frame->Create());
        frame->Show();
        platform::installPrintBackend(&backend);
        hss = engine::createSheet();
    }
    void TearDown() override {
        platform::installPrintBackend(nullptr);
        engine::releaseSheet(hss);
    }
    engine::Sheet& sheet() { return *engine::sheetOf(hss); }
    void put(int row, int col, const std::string& text) {
        ASSERT_EQ(engine::SSSETENTRYRC(hss, int16_t(row), int16_t(col), text.c_str()), engine::Ok);
    }
    // Runs `then` when the next modal dialog waits for input.
    void whenOpen(std::function<void()> then) { host.steps.push_back(std::move(then)); }
    platform::RecordingSurface& printed() { return *backend.last(); }
};
