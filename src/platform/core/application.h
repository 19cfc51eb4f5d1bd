#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/core/command_enabler.h"
#include "platform/core/message.h"

namespace platform {

class TWindow;
class TFrameWindow;
class TDialog;

// Thrown by a host (or by the loop when the host has no more input) to end
// the run at once: Run() returns exitCode. The reason names what was
// left waiting (for example the unanswered prompt).
struct RunAborted {
    int exitCode = 1;
    std::string reason;
};

// The application object: builds the main window and runs the message loop.
//
// Two queues: the messages the program posts and the input the host posts.
// The loop takes the program's messages first and input only when none is
// waiting, so what handling a key posts is handled before the keys typed
// after it, however many of them have queued up. It updates the key state
// from input, passes each message to ProcessAppMsg and, unless that handled
// it, dispatches it to its window (a key-down not handled also queues its
// character, to be taken next). Whenever both queues are empty it calls
// IdleAction with a count that starts at 0 after every message; while
// IdleAction asks for more it lets the host post pending input without
// waiting, otherwise it waits for the host's input.
class TApplication {
  public:
    explicit TApplication(std::string name = {});
    virtual ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    const std::string& GetName() const { return name_; }

    // InitMainWindow, creates and shows the main window, runs the loop
    // until it ends; returns the loop's result.
    int Run();

    virtual void InitMainWindow() {}
    // The filter: true when the message was handled and must not be
    // dispatched. The base lets the target window and its ancestors
    // preprocess the message (PreProcessMsg) and returns whether one did.
    virtual bool ProcessAppMsg(Message& msg);
    // Idle processing; the base runs the main window's. True asks for more.
    virtual bool IdleAction(long idleCount);
    // The base asks the main window.
    virtual bool CanClose();

    // The application owns its main window.
    void SetMainWindow(TFrameWindow* frame);
    TFrameWindow* GetMainWindow() const { return mainWindow_.get(); }
    int nCmdShow = 1;  // 0 hide, 1 normal, 7 minimized without activating

    // Command table of the application (commands the frame does not handle).
    void onCommand(int id, std::function<void()> handler);
    void onCommandEnable(int id, std::function<void(TCommandEnabler&)> handler);
    bool EvCommand(int id);
    bool EvCommandEnable(TCommandEnabler& enabler);
    bool hasCommandHandler(int id) const;

    // Queues. PostMessage: the program's own; PostInput: what the user did,
    // posted by the host.
    void PostMessage(Message msg);
    void PostInput(Message msg);
    // Processes the message now (no filter, no queue); false when its target is gone.
    bool SendMessage(const Message& msg);
    void PostQuitMessage(int exitCode);
    bool HasPendingMessages() const { return !posted_.empty() || !input_.empty(); }

    // Runs a nested loop for a modal dialog until it ends: messages are
    // dispatched after the preprocessing of their window and ancestors
    // (dialog keys), the dialog's IdleAction runs when the queue is empty.
    // The dialog's owner is disabled meanwhile.
    void RunModal(TDialog& dialog);
    int ModalDepth() const { return modalDepth_; }

    // Dispatches everything queued now (and what it posts), then one idle
    // pass; for tests that drive the platform without a host.
    void PumpWaitingMessages();
    // Handles, as a modal dialog's loop would, the input queued for
    // `window` or a window inside it (keys for the focus when the focus is
    // there); the other input stays queued, in its order. For a window that
    // must answer while the program is busy (Cancel of a long piece of work).
    void DispatchInputFor(const TWindow& window);

    // Queues, to be taken next, the character a key-down types (if any).
    void TranslateKey(const Message& keyDown);
    // PreProcessMsg of the message's window and its ancestors, nearest first.
    static bool PreProcessChain(const Message& msg);
    // Why the last run ended early ("" when it did not).
    const std::string& AbortReason() const { return abortReason_; }

  private:
    bool takeMessage(Message& msg);
    void process(Message& msg, bool modal);
    void dispatch(const Message& msg);
    void loop(TDialog* modal);

    std::string name_;
    std::unique_ptr<TFrameWindow> mainWindow_;
    std::deque<Message> posted_;
    std::deque<Message> input_;
    std::map<int, std::function<void()>> commands_;
    std::map<int, std::function<void(TCommandEnabler&)>> enablers_;
    bool quit_ = false;
    int exitCode_ = 0;
    int modalDepth_ = 0;
    std::string abortReason_;
};

// The running application (the last one constructed), or nullptr.
TApplication* GetApplicationObject();

// Post or send through the running application; no-ops without one.
void PostMessage(Message msg);
bool SendMessage(const Message& msg);
// The host's way in: queues what the user did, behind the program's messages.
void PostInput(Message msg);

// A key-down message as the program posts it to a window itself (the key
// state stays as the user's keys left it).
Message KeyDownMessage(WindowHandle target, int key, ShiftState shift, int charCode);

// Input helpers for hosts: queue what the user did on a window as input,
// updating the physical key state. Target 0: the window that has the focus
// when the message is taken from the queue (else the main window).
void PostKeyDown(WindowHandle target, int key, ShiftState shift, int charCode);
void PostKeyUp(WindowHandle target, int key, ShiftState shift);
// KeyDown and KeyUp of every character of text, as typing it would ("\n"
// is the Enter key; characters no key types arrive as Char messages alone).
void PostTypedText(WindowHandle target, const std::string& text);
// A command the program posts to a frame (0: the main window).
void PostCommand(WindowHandle frame, int command);

}  // namespace platform
