/*
 * Plays the queued steps from single-shot timers on Qt's event loop, where each call of next()
 * either waits and tries again or runs one step and arms the next, until the queue is empty.
 */
#include "user_steps.h"

#include <QTimer>

#include "platform/core/application.h"

namespace desktop_test {

void UserSteps::start() {
    QTimer::singleShot(0, &context_, [this] { next(); });
}

void UserSteps::next() {
    if (steps_.empty()) return;
    auto* app = platform::GetApplicationObject();
    if (app && app->HasPendingMessages()) {
        QTimer::singleShot(0, &context_, [this] { next(); });  // the program is still busy
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    if (steps_.front().ready && !steps_.front().ready()) {
        if (waitingSince_ == std::chrono::steady_clock::time_point{}) waitingSince_ = now;
        if (now - waitingSince_ < std::chrono::seconds(10)) {
            QTimer::singleShot(1, &context_, [this] { next(); });
            return;
        }
    }
    waitingSince_ = {};
    // Taken off the queue before it runs, so a step that opens a nested loop isn't run twice.
    auto step = std::move(steps_.front().run);
    steps_.pop_front();
    step();
    QTimer::singleShot(0, &context_, [this] { next(); });
}

}  // namespace desktop_test
