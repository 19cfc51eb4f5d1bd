/*
 * Runs the program's message loop over two queues, one for posted messages and one for user input.
 * A message is taken from the posted queue first, checked against disabled windows, offered to the
 * target and its parents for preprocessing, turned into a character where it is a key, and then
 * dispatched. A modal dialog runs the same loop nested inside the outer one. When both queues are
 * empty the loop does idle work and then asks the host for input. The free functions at the end
 * post to the one running application.
 */
#include "platform/core/application.h"

#include <vector>

#include "platform/core/dialog.h"
#include "platform/core/frame.h"
#include "platform/core/host.h"
#include "platform/core/key_state.h"

namespace platform {
namespace {

// The application last constructed. The free posting functions do nothing while it is null.
TApplication* running = nullptr;

// Disables a window for the life of a modal loop, when it was enabled.
class DisabledWhileModal {
  public:
    // An owner that is already disabled is left alone and handle_ stays 0, so a nested dialog does
    // not enable a window that an outer one disabled.
    explicit DisabledWhileModal(TWindow* owner) {
        if (owner && owner->IsWindow() && owner->IsWindowEnabled()) {
            handle_ = owner->GetHandle();
            owner->EnableWindow(false);
        }
    }
    // The window is looked up again by its handle, because it may have been destroyed while the
    // dialog ran.
    ~DisabledWhileModal() {
        if (TWindow* owner = WindowFromHandle(handle_)) owner->EnableWindow(true);
    }
    DisabledWhileModal(const DisabledWhileModal&) = delete;
    DisabledWhileModal& operator=(const DisabledWhileModal&) = delete;

  private:
    WindowHandle handle_ = 0;
};

// Picks where input without a target goes: the focus window, else the main window, else 0 for
// nowhere.
WindowHandle inputTarget(WindowHandle target) {
    if (target) return target;
    if (TWindow* focus = GetFocus()) return focus->GetHandle();
    TApplication* app = GetApplicationObject();
    if (app && app->GetMainWindow()) return app->GetMainWindow()->GetHandle();
    return 0;
}

}  // namespace

TApplication* GetApplicationObject() {
    return running;
}

TApplication::TApplication(std::string name) : name_(std::move(name)) {
    running = this;
}

TApplication::~TApplication() {
    // The window goes first, while GetApplicationObject still returns this application to code run
    // by its teardown.
    mainWindow_.reset();
    if (running == this) running = nullptr;
}

// Takes ownership of the frame and deletes the one before. Setting the same frame again must be
// skipped, as reset would delete the very window it is to keep.
void TApplication::SetMainWindow(TFrameWindow* frame) {
    if (mainWindow_.get() != frame) mainWindow_.reset(frame);
}

// Starts from a clean state, runs the outermost loop and returns the exit code. A RunAborted
// thrown at any depth of nested dialogs ends up here, and its reason is kept in abortReason_.
int TApplication::Run() {
    quit_ = false;
    exitCode_ = 0;
    abortReason_.clear();
    try {
        InitMainWindow();
        if (!mainWindow_ || !mainWindow_->Create()) {
            abortReason_ = "the main window could not be created";
            return 1;
        }
        if (nCmdShow != 0) mainWindow_->Show(true);
        loop(nullptr);
    } catch (const RunAborted& aborted) {
        abortReason_ = aborted.reason;
        exitCode_ = aborted.exitCode;
    }
    // Done after a normal end and after an abort alike. Clearing the queues keeps messages for
    // destroyed windows out of a later Run.
    if (mainWindow_) mainWindow_->Destroy();
    posted_.clear();
    input_.clear();
    return exitCode_;
}

// Goes from the target up through its parents, and the first window that claims the message ends
// its processing.
bool TApplication::PreProcessChain(const Message& msg) {
    for (TWindow* w = WindowFromHandle(msg.target); w; w = w->Parent())
        if (w->PreProcessMsg(msg)) return true;
    return false;
}

bool TApplication::ProcessAppMsg(Message& msg) {
    return PreProcessChain(msg);
}

bool TApplication::IdleAction(long idleCount) {
    return mainWindow_ && mainWindow_->IsWindow() && mainWindow_->IdleAction(idleCount);
}

bool TApplication::CanClose() {
    return !mainWindow_ || mainWindow_->CanClose();
}

void TApplication::onCommand(int id, std::function<void()> handler) {
    commands_[id] = std::move(handler);
}

void TApplication::onCommandEnable(int id, std::function<void(TCommandEnabler&)> handler) {
    enablers_[id] = std::move(handler);
}

// The handler is copied before the call, so it may replace its own entry in commands_ without
// destroying the function being run.
bool TApplication::EvCommand(int id) {
    auto it = commands_.find(id);
    if (it == commands_.end()) return false;
    auto handler = it->second;
    handler();
    return true;
}

bool TApplication::EvCommandEnable(TCommandEnabler& enabler) {
    auto it = enablers_.find(enabler.GetId());
    if (it == enablers_.end()) return false;
    it->second(enabler);
    return true;
}

bool TApplication::hasCommandHandler(int id) const {
    return commands_.count(id) != 0;
}

// Queued messages are taken before any input, whichever came first.
void TApplication::PostMessage(Message msg) {
    posted_.push_back(std::move(msg));
}

void TApplication::PostInput(Message msg) {
    input_.push_back(std::move(msg));
}

// Dispatches at once, past the queues, the disabled check and the preprocessing. False means only
// that the target no longer exists.
bool TApplication::SendMessage(const Message& msg) {
    TWindow* w = WindowFromHandle(msg.target);
    if (!w) return false;
    w->Dispatch(msg);
    return true;
}

// Goes to the back of the posted queue, so messages posted earlier are still handled before the
// loop ends.
void TApplication::PostQuitMessage(int exitCode) {
    Message quit;
    quit.type = MsgType::Quit;
    quit.id = exitCode;
    posted_.push_back(quit);
}

// Mouse-made input for a window that is disabled, or whose window (up to the
// top-level one) is: dropped, as a disabled window takes no input.
static bool inputRefused(const Message& msg) {
    switch (msg.type) {
        case MsgType::Click:
        case MsgType::DoubleClick:
        case MsgType::SelectItem:
        case MsgType::CloseUp:
        case MsgType::SetText:
        case MsgType::SetFocus:
            break;
        default:
            return false;
    }
    // A button in a disabled dialog is refused through its parent even though the button itself is
    // enabled. The walk stops at the first window that is not a child, so a dialog still takes
    // input while its owner is disabled.
    for (TWindow* w = WindowFromHandle(msg.target); w; w = w->Parent()) {
        if (!w->IsWindowEnabled()) return true;
        if (!w->HasStyle(style::Child)) break;
    }
    return false;
}

// Input is taken only when nothing is posted, so the effects of one key or click are worked off
// before the next is seen.
bool TApplication::takeMessage(Message& msg) {
    const bool input = posted_.empty();
    std::deque<Message>& queue = input ? input_ : posted_;
    if (queue.empty()) return false;
    msg = std::move(queue.front());
    queue.pop_front();
    const bool keyboard =
        msg.type == MsgType::KeyDown || msg.type == MsgType::KeyUp || msg.type == MsgType::Char;
    // The target is settled when the message is taken, not when it was posted, so typed keys
    // follow a focus that moved in between.
    if (keyboard && !msg.target) msg.target = inputTarget(0);
    // The message key state advances with the input queue, so a handler sees the keys as they were
    // at this message. Posted key messages leave it alone.
    if (input && msg.type == MsgType::KeyDown) keyState().messageDown(msg.key);
    if (input && msg.type == MsgType::KeyUp) keyState().messageUp(msg.key);
    return true;
}

void TApplication::process(Message& msg, bool modal) {
    if (msg.type == MsgType::Quit) {
        quit_ = true;
        exitCode_ = msg.id;
        return;
    }
    if (inputRefused(msg)) return;
    // In a modal loop the application's own ProcessAppMsg is passed by, and only the window chain
    // may claim the message.
    const bool handled = modal ? PreProcessChain(msg) : ProcessAppMsg(msg);
    if (handled) return;
    TranslateKey(msg);
    dispatch(msg);
}

// Makes the Char message that belongs to a key press. A charCode of 0, as for Shift, makes none.
void TApplication::TranslateKey(const Message& keyDown) {
    if (keyDown.type != MsgType::KeyDown || keyDown.charCode == 0) return;
    Message ch;
    ch.type = MsgType::Char;
    ch.target = keyDown.target;
    ch.key = keyDown.charCode;
    ch.shift = keyDown.shift;
    // Put at the front so the character is taken next, before messages already posted and before
    // the key's release.
    posted_.push_front(ch);
}

void TApplication::dispatch(const Message& msg) {
    if (TWindow* w = WindowFromHandle(msg.target)) w->Dispatch(msg);
}

// Serves both the main loop, with modal null, and each dialog. quit_ ends every nested loop, while
// ended_ ends only the loop of its own dialog.
void TApplication::loop(TDialog* modal) {
    long idleCount = 0;
    auto done = [&] { return quit_ || (modal && modal->ended_); };
    while (!done()) {
        Message msg;
        if (takeMessage(msg)) {
            process(msg, modal != nullptr);
            // The count starts again after each message, so idle work sees 0 on its first call in
            // every quiet spell.
            idleCount = 0;
            continue;
        }
        const bool more =
            modal ? modal->IsWindow() && modal->IdleAction(idleCount) : IdleAction(idleCount);
        ++idleCount;
        // Idle work may itself post a message or end the loop, so both are checked before waiting
        // on the host.
        if (done() || HasPendingMessages()) continue;
        // Polls while idle work wants another turn and blocks otherwise. A false answer with both
        // queues still empty means that input has ended.
        if (currentHost().waitForInput(more ? Host::Wait::Poll : Host::Wait::Block)) continue;
        if (HasPendingMessages()) continue;
        // An open dialog cannot finish without input, so the whole run is given up with exit code
        // 1. Without a dialog the end of input is an ordinary quit.
        if (modal)
            throw RunAborted{
                1, "the input ended while the dialog \"" + modal->GetText() + "\" was open"};
        quit_ = true;
    }
}

void TApplication::RunModal(TDialog& dialog) {
    // The owner: the nearest window above that is not a child window.
    TWindow* owner = dialog.Parent();
    while (owner && owner->HasStyle(style::Child) && owner->Parent()) owner = owner->Parent();
    // This guard and the depth counter below are undone by their destructors, so they also hold
    // when the loop throws RunAborted.
    DisabledWhileModal disabled(owner);
    ++modalDepth_;
    struct Depth {
        int& depth;
        ~Depth() { --depth; }
    } depth{modalDepth_};
    loop(&dialog);
}

// Empties both queues without waiting for more and then gives one idle turn. A quit met on the way
// stops it, and quit_ stays set for the loops outside.
void TApplication::PumpWaitingMessages() {
    Message msg;
    while (!quit_ && takeMessage(msg)) process(msg, false);
    if (!quit_) IdleAction(0);
}

// Handles the waiting input meant for this window or those inside it ahead of its turn. Other
// input keeps its place and order, and posted messages are not touched.
void TApplication::DispatchInputFor(const TWindow& window) {
    auto inside = [&](WindowHandle handle) {
        for (TWindow* w = WindowFromHandle(handle); w; w = w->Parent())
            if (w == &window) return true;
        return false;
    };
    // The messages are moved out before any is processed, because a handler may post input and so
    // invalidate an iterator into the queue.
    std::vector<Message> mine;
    for (auto it = input_.begin(); it != input_.end();) {
        const bool keyboard =
            it->type == MsgType::KeyDown || it->type == MsgType::KeyUp || it->type == MsgType::Char;
        const WindowHandle target = keyboard && !it->target ? inputTarget(0) : it->target;
        if (!inside(target)) {
            ++it;
            continue;
        }
        mine.push_back(std::move(*it));
        // Fixed now, so a focus change caused by an earlier message of the batch does not send
        // this one elsewhere.
        mine.back().target = target;
        it = input_.erase(it);
    }
    for (Message& msg : mine) {
        if (msg.type == MsgType::KeyDown) keyState().messageDown(msg.key);
        if (msg.type == MsgType::KeyUp) keyState().messageUp(msg.key);
        process(msg, true);
    }
}

void PostMessage(Message msg) {
    if (running) running->PostMessage(std::move(msg));
}

bool SendMessage(const Message& msg) {
    return running && running->SendMessage(msg);
}

void PostInput(Message msg) {
    if (running) running->PostInput(std::move(msg));
}

Message KeyDownMessage(WindowHandle target, int key, ShiftState shift, int charCode) {
    Message msg;
    msg.type = MsgType::KeyDown;
    msg.target = target;
    msg.key = key;
    msg.shift = shift;
    msg.charCode = charCode;
    return msg;
}

void PostKeyDown(WindowHandle target, int key, ShiftState shift, int charCode) {
    // The physical state changes at once, while the message state follows only when the message is
    // taken from the queue.
    keyState().physicalDown(key);
    PostInput(KeyDownMessage(target, key, shift, charCode));
}

void PostKeyUp(WindowHandle target, int key, ShiftState shift) {
    keyState().physicalUp(key);
    Message msg;
    msg.type = MsgType::KeyUp;
    msg.target = target;
    msg.key = key;
    msg.shift = shift;
    PostInput(std::move(msg));
}

// Types the text as key strokes where the keyboard has them. An 'A' whose stroke carries Shift
// becomes Shift down, key down with code 65, key up and Shift up; the Char itself comes later from
// TranslateKey.
void PostTypedText(WindowHandle target, const std::string& text) {
    for (char c : text) {
        KeyStroke stroke = keyForChar(c);
        // The cast keeps bytes above 127 positive.
        const int code = c == '\n' ? 13 : static_cast<unsigned char>(c);  // a line break is Enter
        // A character with no key, or whose key would give another code, is posted as a bare Char
        // so that the text still arrives exact.
        if (!stroke.key || charCodeForKey(stroke.key, stroke.shift) != code) {
            Message ch;
            ch.type = MsgType::Char;
            ch.target = target;
            ch.key = code;
            PostInput(std::move(ch));
            continue;
        }
        const bool shifted = (stroke.shift & ShiftDown) != 0;
        if (shifted) PostKeyDown(target, vk::Shift, ShiftDown, 0);
        PostKeyDown(target, stroke.key, stroke.shift, code);
        PostKeyUp(target, stroke.key, stroke.shift);
        if (shifted) PostKeyUp(target, vk::Shift, NoShift);
    }
}

// A frame of 0 stands for the main window. The command goes to the posted queue, so it runs before
// input that is already waiting.
void PostCommand(WindowHandle frame, int command) {
    Message msg;
    msg.type = MsgType::Command;
    msg.id = command;
    if (!frame) {
        TApplication* app = GetApplicationObject();
        if (app && app->GetMainWindow()) frame = app->GetMainWindow()->GetHandle();
    }
    msg.target = frame;
    PostMessage(std::move(msg));
}

}  // namespace platform
