#include "user_steps.h"

#include <QTimer>

#include "platform/core/application.h"

namespace desktop_test {

void UserSteps::start() {
    QTimer::singleShot(0, [this] { next(); });
}

void UserSteps::next() {
    if (steps_.empty()) return;
    auto* app = platform::GetApplicationObject();
    if ((app && app->HasPendingMessages()) || (steps_.front().ready && !steps_.front().ready())) {
        QTimer::singleShot(0, [this] { next(); });  // the program is still busy
        return;
    }
    auto step = std::move(steps_.front().run);
    steps_.pop_front();
    step();
    QTimer::singleShot(0, [this] { next(); });
}

}  // namespace desktop_test
