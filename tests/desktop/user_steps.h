#pragma once

#include <QObject>
#include <QString>
#include <deque>
#include <functional>

namespace desktop_test {

// What a user does, one step at a time, while the program's loop runs: each
// step runs from Qt's event loop once the program has taken every message
// the previous step made (its queue is empty again).
class UserSteps {
  public:
    void then(std::function<void()> step) { steps_.push_back(std::move(step)); }
    // Starts running the steps (call before the program's loop starts).
    void start();
    bool done() const { return steps_.empty(); }

  private:
    void next();
    std::deque<std::function<void()>> steps_;
    QObject context_;  // the steps' timers end with the steps
};

}  // namespace desktop_test
