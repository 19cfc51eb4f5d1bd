/*
 * Gives each engine API test its own sheet and an emptied clipboard, and reads cells back as
 * strings.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/api/engine_calls.h"
#include "engine/api/sheet_registry.h"
#include "platform/services/clipboard.h"

namespace engine {

// A fresh sheet handle per test.
class ApiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::clipboard::clear();
        h = createSheet();
    }
    void TearDown() override { releaseSheet(h); }

    // The preset would show through if the call left the buffer alone, so an empty result means
    // that an empty text was written.
    std::string entry(int16_t row, int16_t col) {
        char buffer[256] = "preset";
        SSGETENTRYRC(h, row, col, buffer, sizeof buffer);
        return buffer;
    }
    std::string shown(int16_t row, int16_t col) {
        char buffer[256] = "preset";
        SSGETFORMATTEDTEXTRC(h, row, col, buffer, sizeof buffer);
        return buffer;
    }

    SSHandle h = 0;
};

}  // namespace engine
