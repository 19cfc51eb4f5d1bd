#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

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
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
        ::unsetenv("VELM_INI");
    }
};
