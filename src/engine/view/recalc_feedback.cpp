#include "engine/view/recalc_feedback.h"

#include "platform/core/application.h"
#include "platform/core/frame.h"
#include "platform/core/key_state.h"
#include "platform/core/virtual_keys.h"

namespace engine::view {

namespace {

platform::TFrameWindow* mainWindow() {
    platform::TApplication* app = platform::GetApplicationObject();
    return app ? app->GetMainWindow() : nullptr;
}

}  // namespace

void RecalcFeedback::begin() {
    started_ = Clock::now();
    long_ = false;
    cursorSet_ = false;
}

bool RecalcFeedback::proceed() {
    Clock::time_point now = Clock::now();
    if (now - started_ < moment_) return true;
    if (long_ && now - polled_ < pollEvery_) return true;
    polled_ = now;
    bool first = !long_;
    if (first) {
        long_ = true;
        if (platform::TFrameWindow* frame = mainWindow()) {
            before_ = frame->GetCursor();
            frame->SetCursor(platform::Cursor::hourglass());
            cursorSet_ = true;
        }
    }
    std::int16_t escape = platform::GetAsyncKeyState(platform::vk::Escape);
    // The first poll also reports a press made long before the
    // recalculation began (cancelling an edit): only a key held counts then.
    if (first) return (escape & 0x8000) == 0;
    return (escape & 1) == 0;
}

void RecalcFeedback::end() {
    if (!cursorSet_) return;
    cursorSet_ = false;
    if (platform::TFrameWindow* frame = mainWindow()) frame->SetCursor(before_);
}

RecalcFeedback& recalcFeedback() {
    static RecalcFeedback feedback;
    return feedback;
}

}  // namespace engine::view
