#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/api/engine_calls.h"
#include "engine/api/sheet_registry.h"
#include "ledger/sheet_shell.h"
#include "ledger/velm_account.h"
#include "platform/services/profile.h"

// The steps of the shell account creation needs, on a sheet in memory.
struct CreationShell : WindowlessShell {
    engine::SSHandle hview = engine::createSheet();
    ~CreationShell() override { engine::releaseSheet(hview); }
    bool newSheet() override { return engine::SSINITTABLE(hview) == 0; }
};

// A temporary folder with its own settings file, and the fixtures' folder.
struct ImportFixture : ::testing::Test {
    std::filesystem::path dir;
    static std::string fixture(const std::string& name) {
        return std::string(VELM_SOURCE_DIR) + "/tests/import/fixtures/" + name;
    }
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "velm-import-XXXXXX").string();
        dir = ::mkdtemp(pattern.data());
        ::setenv("VELM_INI", (dir / "VELM.ini").c_str(), 1);
        ::setenv("VELM_TODAY", "2026-12-31", 1);
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
        ::unsetenv("VELM_INI");
        ::unsetenv("VELM_TODAY");
    }
    void setting(const char* section, const char* key, const char* value) {
        platform::WritePrivateProfileString(section, key, value, "c:\\windows\\VELM.ini");
    }
    // A new account of `year` in dir/NAME, made the current account.
    std::string makeAccount(const std::string& name, const std::string& year) {
        const std::string account = (dir / name).string();
        std::filesystem::create_directories(account);
        setting("Setup", "YearDir", account.c_str());
        setting("Setup", "Year", year.c_str());
        setting("Setup", "AccName", "Test books");
        CreationShell shell;
        EXPECT_TRUE(VELMCreateAccountFiles(shell.hview, shell, account, year).empty());
        return account;
    }
    void write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }
    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

// A sheet file read into a sheet of its own, to look at its cells.
struct SheetOnDisk {
    engine::SSHandle h = engine::createSheet();
    explicit SheetOnDisk(const std::string& path) {
        std::int16_t type = 0;
        engine::SSREAD(h, path.c_str(), &type);
        EXPECT_NE(type, 0) << path;
    }
    ~SheetOnDisk() { engine::releaseSheet(h); }
    std::string shown(int row, int col) const {
        char buffer[300] = "";
        engine::SSGETFORMATTEDTEXTRC(h, std::int16_t(row), std::int16_t(col), buffer,
                                     sizeof buffer);
        return buffer;
    }
    std::string entry(int row, int col) const {
        char buffer[300] = "";
        engine::SSGETENTRYRC(h, std::int16_t(row), std::int16_t(col), buffer, sizeof buffer);
        return buffer;
    }
    double number(int row, int col) const {
        double n = 0;
        engine::SSGETNUMBERRC(h, std::int16_t(row), std::int16_t(col), &n);
        return n;
    }
    int lastRow() const {
        std::int16_t r = 0;
        engine::SSGETLASTROW(h, &r);
        return r;
    }
    // Columns A to F of a row, shown, joined by '|'.
    std::string row(int r) const {
        std::string out;
        for (int c = 1; c <= 6; ++c) out += (c > 1 ? "|" : "") + shown(r, c);
        return out;
    }
};
