#pragma once

#include <cstdint>

// Keeps the first non-zero engine result of a run of calls, so that the
// failure reported is the first one, not the last.
class FirstFailure {
  public:
    FirstFailure& operator<<(std::int16_t result) {
        if (code_ == 0) code_ = result;
        return *this;
    }
    std::int16_t code() const { return code_; }

  private:
    std::int16_t code_ = 0;
};
