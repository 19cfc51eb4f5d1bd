#pragma once

#include <QObject>
#include <QString>
#include <chrono>
#include <deque>
#include <functional>

namespace desktop_test {

// What a user does, one step at a time, while the program's loop runs: each
// step runs from Qt's event loop once the program has taken every message
// the previous step made (its queue is empty again).
class UserSteps {
  public:
    void then(std::function<void()> step) { steps_.push_back({nullptr, std::move(step)}); }
    // A step that waits until `ready` holds, for what the program shows
    // only after the previous step has returned (a message box after a
    // dialog closed). After ten seconds it runs anyway, so that its checks
    // fail instead of the test hanging.
    void when(std::function<bool()> ready, std::function<void()> step) {
        steps_.push_back({std::move(ready), std::move(step)});
    }
    // Starts running the steps (call before the program's loop starts).
    void start();
    bool done() const { return steps_.empty(); }

  private:
    void next();
    struct Step {
        std::function<bool()> ready;
        std::function<void()> run;
    };
    std::deque<Step> steps_;
    std::chrono::steady_clock::time_point waitingSince_{};
    QObject context_;  // the steps' timers end with the steps
};

}  // namespace desktop_test
