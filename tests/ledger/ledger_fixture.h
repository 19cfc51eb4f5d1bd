#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/api/engine_calls.h"
#include "engine/api/sheet_registry.h"
#include "ledger/sheet_shell.h"
#include "platform/core/application.h"
#include "platform/core/frame.h"
#include "platform/services/profile.h"
#include "platform_core/test_host.h"
#include "resources/velm_resources.h"

// The shell's steps over a sheet in memory: no window, no frame.
struct MemoryShell : SheetShell {
    engine::SSHandle hview = engine::createSheet();
    std::string path;
    bool named = false;
    bool modified = false;
    bool lockMark = false;
    bool cancelNewSheet = false;  // the user answers the save prompt with Cancel
    std::string caption;
    std::vector<std::int16_t> reported;
    int newSheets = 0;
    int welcomes = 0;

    ~MemoryShell() override { engine::releaseSheet(hview); }

    platform::TWindow* owner() override { return nullptr; }
    bool newSheet() override {
        if (cancelNewSheet && modified) return false;
        ++newSheets;
        engine::SSINITTABLE(hview);
        modified = false;
        return true;
    }
    void showWelcome() override {
        newSheet();
        ++welcomes;
        engine::SSSETENTRYRC(hview, 2, 2, "Welcome to...");
        named = false;
    }
    void nameSheet(const std::string& p) override {
        path = p;
        named = true;
        modified = false;
    }
    void forgetSheetName() override { named = false; }
    std::string sheetPath() override { return path; }
    void setCaption(const std::string& c) override { caption = c; }
    void setLockMark(bool checked) override { lockMark = checked; }
    void applyViewSwitches() override { engine::SSSETENABLEPROTECTION(hview, 0); }
    void refreshEditBar() override {}
    void markModified() override { modified = true; }
    bool failSave = false;  // the disk refuses the next saves
    bool saveSheet() override {
        if (failSave) return false;
        std::int16_t r = engine::SSWRITE(hview, path.c_str(), 1);
        reportEngineError(r);
        modified = r != 0;
        return r == 0;
    }
    void reportEngineError(std::int16_t code) override {
        if (code != 0 && code != 4 && code != 7 && code != 23) reported.push_back(code);
    }
    std::vector<std::string> states;
    void showState(const std::string& text) override { states.push_back(text); }
    void setBusy(bool) override {}

    std::string entry(int row, int col) {
        char buffer[256] = "";
        engine::SSGETENTRYRC(hview, static_cast<std::int16_t>(row), static_cast<std::int16_t>(col),
                             buffer, sizeof buffer);
        return buffer;
    }
};

// A temporary folder with its own settings file; prompts are answered by a
// test host.
struct LedgerFixture : ::testing::Test {
    std::filesystem::path dir;
    std::string homeBefore;
    TestHost host;
    MemoryShell shell;

    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "velm-ledger-XXXXXX").string();
        dir = ::mkdtemp(pattern.data());
        ::setenv("VELM_INI", (dir / "VELM.ini").c_str(), 1);
        ::setenv("VELM_TODAY", "1997-03-15", 1);
        // Whatever a test makes in the user's folders lands in its own.
        if (const char* home = std::getenv("HOME")) homeBefore = home;
        ::setenv("HOME", dir.c_str(), 1);
    }
    void TearDown() override {
        ::setenv("HOME", homeBefore.c_str(), 1);
        std::error_code ec;
        for (auto& e : std::filesystem::recursive_directory_iterator(dir, ec))
            std::filesystem::permissions(e.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(dir, ec);
        ::unsetenv("VELM_INI");
    }
    void setting(const char* section, const char* key, const char* value) {
        platform::WritePrivateProfileString(section, key, value, "c:\\windows\\VELM.ini");
    }
    std::string ini() {
        std::string out;
        char buffer[4096];
        FILE* f = std::fopen((dir / "VELM.ini").c_str(), "r");
        if (!f) return out;
        while (std::size_t n = std::fread(buffer, 1, sizeof buffer, f)) out.append(buffer, n);
        std::fclose(f);
        return out;
    }
    std::vector<std::string> captions() const {
        std::vector<std::string> c;
        for (const auto& m : host.messageBoxes) c.push_back(m.caption);
        return c;
    }
};

// With the program's resources and a main window, for the dialogs; the
// current directory (which Find Directory moves) is put back afterwards.
struct WindowFixture : LedgerFixture {
    platform::TApplication app{"test"};
    platform::TDecoratedFrame* frame = nullptr;
    std::filesystem::path startDir = std::filesystem::current_path();

    void SetUp() override {
        LedgerFixture::SetUp();
        RegisterVelmResources();
        frame = new platform::TDecoratedFrame(nullptr, "main");
        app.SetMainWindow(frame);
        ASSERT_TRUE(frame->Create());
        frame->Show();
    }
    void TearDown() override {
        std::filesystem::current_path(startDir);
        LedgerFixture::TearDown();
    }
};
