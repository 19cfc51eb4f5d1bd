/*
 * Replaces the platform's host in tests, so that no real window, clock or user is needed. The
 * application asks it for input, time and answers to prompts: waits run functions the test
 * supplied, prompts take queued answers, and the window callbacks log what dialogs did. The
 * helpers in the input namespace post keys and clicks to the application's queue, where they stay
 * until the test or a running message loop pumps them.
 */
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/application.h"
#include "platform/core/host.h"

// An in-process host for unit tests: each Block wait runs the next scripted
// step (which posts input); prompts take the next queued answer and are
// recorded. Installed for the life of the object.
class TestHost : public platform::Host {
  public:
    // Remembers the host it replaces and puts it back at the end. Hosts may nest, but must be
    // destroyed in the reverse order of construction, or the wrong host is left installed.
    TestHost() : previous_(&platform::currentHost()) { platform::installHost(this); }
    ~TestHost() override { platform::installHost(previous_); }

    std::deque<std::function<void()>> steps;
    std::deque<int> messageBoxAnswers;
    std::optional<int> defaultAnswer;  // for message boxes when no answer is queued
    // One queue serves both kinds of prompt, so answers must be queued in the order the prompts
    // will appear.
    std::deque<std::optional<std::string>> textAnswers;  // input and file dialogs
    std::function<void()> onPoll;                        // runs at every Poll wait

    std::vector<platform::MessageBoxRequest> messageBoxes;
    std::vector<platform::FileDialogRequest> fileDialogs;
    std::vector<platform::InputDialogRequest> inputDialogs;
    std::vector<std::string> log;  // "created Dialog 'Caption'", "shown ..."
    int blockWaits = 0;
    int polls = 0;
    std::int64_t clock = 0;  // what milliseconds() answers; tests move it

    std::int64_t milliseconds() override { return clock; }

    // A Poll counts, runs onPoll if set and answers true. A Block takes one step, and answers
    // false when none is left.
    bool waitForInput(Wait wait) override {
        if (wait == Wait::Poll) {
            ++polls;
            if (onPoll) onPoll();
            return true;
        }
        ++blockWaits;
        if (steps.empty()) return false;
        // The step is taken off the queue before it runs, so it may add further steps or cause a
        // nested wait, which then gets the next step and not this one again.
        auto step = std::move(steps.front());
        steps.pop_front();
        step();
        return true;
    }

    void windowCreated(const platform::TWindow& w) override {
        // Only dialogs are logged, so a test's main frame leaves no entry. An entry is the event
        // and the window's text, such as "created Working".
        if (w.kind() != platform::WindowKind::Dialog) return;
        log.push_back("created " + w.GetText());
        if (!w.HasStyle(platform::style::Child)) lastDialog = const_cast<platform::TWindow*>(&w);
    }
    // Not owned, and not cleared when the dialog is destroyed, so use it only while that dialog is
    // known to exist.
    platform::TWindow* lastDialog = nullptr;  // the last top-level dialog created
    void windowDestroyed(const platform::TWindow& w) override {
        if (w.kind() == platform::WindowKind::Dialog) log.push_back("destroyed " + w.GetText());
    }
    void windowChanged(const platform::TWindow& w, platform::WindowChange what) override {
        if (w.kind() == platform::WindowKind::Dialog && what == platform::WindowChange::Visible)
            log.push_back(std::string(w.IsWindowVisible() ? "shown " : "hidden ") + w.GetText());
    }

    int messageBox(const platform::MessageBoxRequest& r) override {
        // Recorded before an answer is looked for, so the request can be examined even when the
        // call throws.
        messageBoxes.push_back(r);
        // Queued answers go first and defaultAnswer serves once they run out. With neither, the
        // run is aborted, so an unexpected box fails the test instead of waiting for a user.
        if (messageBoxAnswers.empty() && defaultAnswer) return *defaultAnswer;
        if (messageBoxAnswers.empty())
            throw platform::RunAborted{3, "unanswered message box " + r.caption};
        int answer = messageBoxAnswers.front();
        messageBoxAnswers.pop_front();
        return answer;
    }
    std::optional<std::string> inputDialog(const platform::InputDialogRequest& r) override {
        inputDialogs.push_back(r);
        return nextText(r.caption);
    }
    std::optional<std::string> fileDialog(const platform::FileDialogRequest& r) override {
        fileDialogs.push_back(r);
        return nextText(r.title);
    }

  private:
    platform::Host* previous_;
    // An empty optional in the queue is an answer and is passed on as it is; only an empty queue
    // aborts the run.
    std::optional<std::string> nextText(const std::string& name) {
        if (textAnswers.empty()) throw platform::RunAborted{3, "unanswered prompt " + name};
        auto answer = textAnswers.front();
        textAnswers.pop_front();
        return answer;
    }
};

// Helpers that post what a user does.
namespace input {

inline void post(platform::MsgType type, platform::WindowHandle target, int item = -1,
                 std::string text = {}) {
    platform::Message m;
    m.type = type;
    m.target = target;
    m.item = item;
    m.text = std::move(text);
    platform::PostInput(std::move(m));
}

// Posts a whole keystroke, down and then up. The character sent with the down follows from key and
// shift together, so Ctrl+Z carries 26, as typing it would.
inline void key(platform::WindowHandle target, int vk,
                platform::ShiftState shift = platform::NoShift) {
    platform::PostKeyDown(target, vk, shift, platform::charCodeForKey(vk, shift));
    platform::PostKeyUp(target, vk, shift);
}

// item picks a part of the window, such as a button's position on a tool bar; controls without
// parts leave it at -1. w must not be null.
inline void click(const platform::TWindow* w, int item = -1) {
    post(platform::MsgType::Click, w->GetHandle(), item);
}

}  // namespace input
