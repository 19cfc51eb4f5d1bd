#pragma once

#include <chrono>

#include "engine/model/recalc_watch.h"
#include "platform/core/cursor.h"

// The desktop's view of a long recalculation: once it has run longer than a
// moment the main window shows the hourglass, and the Escape key, polled as
// the program's other long loops poll it, stops it.
namespace engine::view {

class RecalcFeedback : public RecalcWatch {
  public:
    // Escape is polled every `pollEvery` once the recalculation has run for
    // `moment`; polling lets the host feed its input, so not at every formula.
    explicit RecalcFeedback(std::chrono::milliseconds moment = std::chrono::milliseconds(250),
                            std::chrono::milliseconds pollEvery = std::chrono::milliseconds(20))
        : moment_(moment), pollEvery_(pollEvery) {}

    void begin() override;
    bool proceed() override;
    void end() override;

  private:
    using Clock = std::chrono::steady_clock;
    std::chrono::milliseconds moment_;
    std::chrono::milliseconds pollEvery_;
    Clock::time_point started_;
    Clock::time_point polled_;
    bool long_ = false;  // past the moment: hourglass shown, Escape polled
    bool cursorSet_ = false;
    platform::Cursor before_;
};

// The watch the program installs when it registers the sheet controls.
RecalcFeedback& recalcFeedback();

}  // namespace engine::view
