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
    auto step = std::move(steps_.front());
    steps_.pop_front();
    step();
    QTimer::singleShot(0, &context_, [this] { next(); });
}

}  // namespace desktop_test
