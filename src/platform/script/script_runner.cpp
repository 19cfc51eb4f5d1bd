/*
 * Feeds a parsed script to the program from inside its own waits for input. A wait that is not a
 * poll runs one queued stage of the current action, or else starts steps up to the first that
 * takes time. Answers, holds and slows are stored when their step starts and take effect later, at
 * a prompt or with the next action. A failure is recorded once and unwinds as RunAborted, and
 * after the program returns the leftover state decides the exit status.
 */
#include "platform/script/script_runner.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "platform/core/application.h"
#include "platform/core/dialog.h"
#include "platform/core/key_state.h"
#include "platform/script/script_keys.h"

namespace platform::script {

ScriptRunner::ScriptRunner(Script script, Transcript& transcript, std::string scriptName)
    : script_(std::move(script)),
      transcript_(transcript),
      log_(transcript),
      scriptName_(std::move(scriptName)) {}

bool ScriptRunner::waitForInput(Wait wait) {
    if (wait == Wait::Poll) {
        // Polls never start a step; they only move the clock and the hold. With a hold from poll
        // 3, the first two polls leave the key up and the third presses it before returning.
        clock_ += slow_;
        // Polls count toward a held key of the action under way.
        if (hold_ && !hold_->down && ++hold_->polls >= hold_->afterPolls) {
            hold_->down = true;
            keyState().physicalDown(hold_->vk);
            transcript_.line("held: " + keyName(hold_->vk));
        }
        return true;
    }
    if (failure_) return false;
    // The program has worked off everything: the next stage of the action
    // under way, else the next action.
    if (!stages_.empty()) {
        auto stage = std::move(stages_.front());
        // The stage leaves the queue before it runs, so a wait nested inside it goes on with the
        // next stage instead of repeating this one.
        stages_.pop_front();
        stage();
        return true;
    }
    releaseHold();
    // Checks, answers and notes take no time: the lines after them run in
    // the same wait, so no idle pass falls between them.
    while (next_ < script_.steps.size()) {
        // next_ moves on before the step starts, for the same reason: a nested wait must not start
        // this step again.
        const Step& step = script_.steps[next_++];
        startStep(step);
        if (!takesNoTime(step.action)) return true;
    }
    return endOfScript();
}

void ScriptRunner::startStep(const Step& step) {
    // Set first, because fail() without a line argument reports line_.
    line_ = step.line;
    transcript_.line("> " + step.source);
    switch (step.action) {
        case Action::Answer:
        case Action::Input:
        case Action::File:
            answers_.push_back({step.action, step.text, step.flag, step.caption, step.line});
            return;
        case Action::Hold:
            pendingHold_ = Hold{step.keys[0].vk, step.number};
            return;
        case Action::Slow:
            pendingSlow_ = step.number;
            return;
        case Action::Echo:
            transcript_.line("note: " + step.text);
            return;
        case Action::WaitFor:
            // Another process creates the file; the program gets no input meanwhile.
            for (int tick = 0; !std::filesystem::exists(step.text); ++tick) {
                // Fifty sleeps of 20 ms make about a second, so a limit of 2 gives up at tick 100.
                // The file is looked for before the limit, so one already there passes even with a
                // limit of 0.
                if (tick >= step.number * 50)
                    fail(ActionFailed, "no file '" + step.text + "' appeared", step.line);
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            return;
        default:
            break;
    }
    if (isCheck(step.action)) {
        runCheck(step);
        return;
    }
    // A hold belongs to the next action, not to checks.
    hold_ = pendingHold_;
    pendingHold_.reset();
    slow_ = pendingSlow_;
    pendingSlow_ = 0;
    runAction(step);
}

// Stops at the first step of another kind, even a note or a hold. Steps taken here advance next_,
// so the first wait carries on after them.
void ScriptRunner::queueLeadingAnswers() {
    while (next_ < script_.steps.size()) {
        const Action a = script_.steps[next_].action;
        if (a != Action::Answer && a != Action::Input && a != Action::File) break;
        startStep(script_.steps[next_++]);
    }
}

void ScriptRunner::releaseHold() {
    // A hold whose poll count was never reached has pressed nothing, so there is no key to
    // release.
    if (hold_ && hold_->down) keyState().physicalUp(hold_->vk);
    hold_.reset();
    slow_ = 0;
}

bool ScriptRunner::endOfScript() {
    if (!done_) {
        // Set before the checks, so they run once even if one throws, and where() can say "after
        // the script".
        done_ = true;
        if (pendingHold_)
            fail(ActionFailed, "hold is not followed by an action", script_.steps.back().line);
        if (pendingSlow_)
            fail(ActionFailed, "slow is not followed by an action", script_.steps.back().line);
        if (!answers_.empty()) {
            std::string lines;
            for (const Answer& a : answers_)
                lines += (lines.empty() ? "" : ", ") + std::to_string(a.line);
            fail(AnswersLeft,
                 "the script ended with answers that no prompt took (lines " + lines + ")", 0);
        }
        const std::vector<WindowHandle> dialogs = log_.openDialogs();
        for (auto it = dialogs.rbegin(); it != dialogs.rend(); ++it) {
            auto* dialog = dynamic_cast<TDialog*>(WindowFromHandle(*it));
            if (dialog && dialog->IsModal())
                fail(ActionFailed,
                     "the script ended while the dialog " + quote(dialog->GetText()) + " was open",
                     0);
        }
        log_.stop();
    }
    return false;
}

std::string ScriptRunner::where(int line) const {
    if (line > 0) return "line " + std::to_string(line);
    return done_ || next_ >= script_.steps.size() ? "after the script"
                                                  : "before the script's first action";
}

void ScriptRunner::fail(int status, const std::string& message, int line) {
    // A negative line means the current step; 0 is kept and makes where() describe the position in
    // words.
    if (line < 0) line = line_;
    const std::string text = where(line) + ": " + message;
    // Only the first failure sets the status and is printed; later calls still throw.
    if (!failure_) {
        failure_ = status;
        transcript_.line("error: " + text);
        std::fprintf(stderr, "velm: %s: %s\n", scriptName_.c_str(), text.c_str());
        std::fflush(stderr);
    }
    log_.stop();
    throw RunAborted{status, text};
}

int ScriptRunner::aborted(const RunAborted& abort) {
    if (!failure_) {
        // Reached when the abort did not come through fail(). An exit code of 0 becomes 1, since 0
        // in failure_ means no failure.
        failure_ = abort.exitCode ? abort.exitCode : 1;
        transcript_.line("error: " + abort.reason);
        std::fprintf(stderr, "velm: %s: %s\n", scriptName_.c_str(), abort.reason.c_str());
    }
    return failure_;
}

int ScriptRunner::finish(int programResult) {
    if (failure_) return failure_;
    if (next_ < script_.steps.size() || !stages_.empty()) {
        // With no step left to start, the unfinished stages belong to the step in line_.
        const int line = next_ < script_.steps.size() ? script_.steps[next_].line : line_;
        try {
            fail(ActionFailed, "the program ended before this line ran", line);
        } catch (const RunAborted&) {
        }
        return failure_;
    }
    if (!answers_.empty()) {
        try {
            std::string lines;
            for (const Answer& a : answers_)
                lines += (lines.empty() ? "" : ", ") + std::to_string(a.line);
            fail(AnswersLeft,
                 "the program ended with answers that no prompt took (lines " + lines + ")", 0);
        } catch (const RunAborted&) {
        }
        return failure_;
    }
    return programResult;
}

}  // namespace platform::script
