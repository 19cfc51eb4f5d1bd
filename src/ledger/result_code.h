#pragma once

#include <cstdint>

namespace ledger {

// Keeps the first failing result code of a run of engine calls:
// `result = engine::SSCALL(...)` for each call, then `result.code`.
struct FirstFailure {
    std::int16_t code = 0;
    FirstFailure& operator=(std::int16_t result) {
        if (code == 0) code = result;
        return *this;
    }
};

}  // namespace ledger
