#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/application.h"
#include "platform/core/host.h"
#include "platform/script/script_step.h"
#include "platform/script/transcript.h"
#include "platform/script/window_log.h"

namespace platform {
class TFrameWindow;
class TVbxControl;
}  // namespace platform

namespace platform::script {

// Exit statuses of a scripted run besides the program's own result.
enum ExitStatus : int {
    ScriptMalformed = 2,   // the script could not be read or parsed
    CheckFailed = 3,       // an expect line failed, or an answer's caption did not match
    PromptUnanswered = 4,  // a prompt came up without a fitting answer waiting
    ActionFailed = 5,      // an action named something that is not there
    AnswersLeft = 6,       // the run ended with answers nobody asked for
};

// The script host: runs the script's actions one by one whenever the
// program waits for input, answers its prompts from the queued answers and
// writes the transcript.
class ScriptRunner : public Host {
  public:
    ScriptRunner(Script script, Transcript& transcript, std::string scriptName);

    bool waitForInput(Wait wait) override;
    // The run's own clock: it stands still but for the polls of a slow action.
    std::int64_t milliseconds() override { return clock_; }
    void windowCreated(const TWindow& window) override { log_.created(window); }
    void windowDestroyed(const TWindow& window) override { log_.destroyed(window); }
    void windowChanged(const TWindow& window, WindowChange what) override {
        log_.changed(window, what);
    }
    int messageBox(const MessageBoxRequest& request) override;
    std::optional<std::string> inputDialog(const InputDialogRequest& request) override;
    std::optional<std::string> fileDialog(const FileDialogRequest& request) override;

    // Before the program starts: the answers the script opens with are
    // queued, for prompts of the program's start-up.
    void queueLeadingAnswers();
    // After the program has returned: the exit status of the run.
    int finish(int programResult);
    // A RunAborted that reached the host's caller.
    int aborted(const RunAborted& abort);

  private:
    struct Answer {
        Action kind;
        std::string text;
        bool cancel = false;
        std::string caption;
        int line = 0;
    };
    struct Hold {
        int vk = 0;
        int afterPolls = 1;
        int polls = 0;
        bool down = false;
    };

    // ---- running (script_runner.cpp)
    void startStep(const Step& step);
    void then(std::function<void()> stage) { stages_.push_back(std::move(stage)); }
    void releaseHold();
    bool endOfScript();
    [[noreturn]] void fail(int status, const std::string& message, int line = -1);
    std::string where(int line) const;

    // ---- actions (script_actions.cpp)
    void runAction(const Step& step);
    void pressChord(const KeyChord& chord);
    void clickControl(const Step& step);
    int itemIndex(TWindow& listOrCombo, const Step& step);
    void chooseMenu(const Step& step);
    void highlightMenu(const Step& step);
    void toolbarAction(const Step& step);
    TWindow* activeWindow();
    TFrameWindow& mainFrame();
    TWindow& control(const Step& step);
    bool usable(const TWindow& window);
    ShiftState heldShift() const;

    // ---- checks and dumps (script_checks.cpp)
    void runCheck(const Step& step);
    void dumpFile(const Step& step);
    void refreshMenu();

    // ---- sheet controls (script_cells.cpp)
    TVbxControl& sheetControl(const Step& step);
    void cellMouse(const Step& step);
    std::vector<std::string> cellLines(const Step& step);
    void checkCells(const Step& step);

    // ---- prompts (script_prompts.cpp)
    Answer takeAnswer(Action kind, const std::string& prompt);
    void checkCaption(const Answer& answer, const std::string& caption, const std::string& prompt);

    Script script_;
    Transcript& transcript_;
    WindowLog log_;
    std::string scriptName_;
    size_t next_ = 0;    // the next step to start
    int line_ = 0;       // the line of the step under way (0: none yet)
    bool done_ = false;  // every step has run
    std::deque<std::function<void()>> stages_;
    std::deque<Answer> answers_;
    std::optional<Hold> pendingHold_;  // for the next action
    std::optional<Hold> hold_;         // for the action under way
    int pendingSlow_ = 0;              // milliseconds a poll, for the next action
    int slow_ = 0;                     // for the action under way
    std::int64_t clock_ = 0;
    bool heldKeys_[256] = {};    // keydown without keyup yet
    size_t transcriptMark_ = 0;  // where expect transcript looks from
    int failure_ = 0;
};

}  // namespace platform::script
