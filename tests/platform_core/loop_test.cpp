/*
 * Checks the order in which the message loop filters, dispatches and idles, how a run ends, and
 * how key state and key translation behave. The application and its frame write to one shared
 * trace, so a single list shows the order of events across both. Host steps run when the loop
 * waits for input, and what they post is handled after they return. Key state is shared by the
 * whole process, so tests that depend on it reset it first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/application.h"
#include "platform/core/dialog.h"
#include "platform/core/edit.h"
#include "platform/core/frame.h"
#include "platform/core/key_state.h"
#include "platform/core/prompts.h"
#include "test_host.h"

using namespace platform;

namespace {

// Records what the filter, the window and the idle processing see.
struct Trace {
    std::vector<std::string> events;
};

// The key handlers record the event and do not call the base class, so a key has no effect beyond
// its trace entry.
class TracingFrame : public TFrameWindow {
  public:
    TracingFrame(Trace& trace) : TFrameWindow(nullptr, "main"), trace_(trace) {}
    void EvKeyDown(int key, ShiftState) override {
        trace_.events.push_back("key " + std::to_string(key));
    }
    void EvChar(int c, ShiftState) override {
        trace_.events.push_back(std::string("char ") + static_cast<char>(c));
    }
    bool CanClose() override {
        trace_.events.push_back("can close?");
        return allowClose;
    }
    // Steps switch this while the program runs, to refuse a close request and later to grant it.
    bool allowClose = true;

  private:
    Trace& trace_;
};

class TracingApp : public TApplication {
  public:
    Trace trace;
    // Null until the application sets up its main window during Run, so tests touch it only from
    // steps and filters.
    TracingFrame* frame = nullptr;
    std::function<bool(Message&)> filter;
    int idleWanted = 0;  // idle passes that ask for more

    void InitMainWindow() override {
        frame = new TracingFrame(trace);
        SetMainWindow(frame);
    }
    // The key is noted before the test's filter sees it, so a key the filter handles leaves a
    // "filter" entry but no "key" or "char" entry.
    bool ProcessAppMsg(Message& msg) override {
        if (msg.type == MsgType::KeyDown)
            trace.events.push_back("filter " + std::to_string(msg.key));
        if (filter && filter(msg)) return true;
        return TApplication::ProcessAppMsg(msg);
    }
    bool IdleAction(long count) override {
        trace.events.push_back("idle " + std::to_string(count));
        TApplication::IdleAction(count);
        // Counts down on each idle pass: a start value of 2 gives true, true, false. It goes on
        // below zero, which keeps later answers false.
        return idleWanted-- > 0;
    }
};

// Posts the request instead of closing directly, so it goes through the loop and the frame is
// asked whether it can close.
void closeMain(TApplication& app) {
    input::post(MsgType::Close, app.GetMainWindow()->GetHandle());
}

}  // namespace

TEST(MessageLoop, FilterRunsBeforeDispatchAndIdleWhenTheQueueIsEmpty) {
    TestHost host;
    TracingApp app;
    app.filter = [&](Message& msg) {
        if (msg.type == MsgType::KeyDown && msg.key == vk::F1) return true;  // handled
        if (msg.type == MsgType::KeyDown && msg.key == 'A')
            PostKeyDown(app.frame->GetHandle(), 'B', NoShift, 'b');  // after this one
        return false;
    };
    host.steps.push_back([&] {
        PostKeyDown(0, vk::F1, NoShift, 0);
        PostKeyDown(0, 'A', NoShift, 'a');
    });
    host.steps.push_back([&] { closeMain(app); });
    EXPECT_EQ(app.Run(), 0);
    // F1 (112) stops at the filter. B, posted while A (65) is being filtered, waits until both the
    // key and the character of A are delivered. The idle count starts at 0 again after the
    // messages.
    EXPECT_EQ(app.trace.events,
              (std::vector<std::string>{"idle 0", "filter 112", "filter 65", "key 65", "char a",
                                        "filter 66", "key 66", "char b", "idle 0", "can close?"}));
}

// What the program posts while handling a key is handled before the keys
// that had queued up behind it, as a fast typist's keys do.
TEST(MessageLoop, ProgramMessagesGoBeforeQueuedInput) {
    keyState().reset();
    TestHost host;
    TracingApp app;
    app.filter = [&](Message& msg) {
        if (msg.type == MsgType::KeyDown && msg.key == 'A')
            app.PostMessage(KeyDownMessage(app.frame->GetHandle(), 'B', NoShift, 'b'));
        return false;
    };
    host.steps.push_back([&] {
        PostTypedText(0, "ac");
        EXPECT_TRUE(app.HasPendingMessages());
    });
    host.steps.push_back([&] { closeMain(app); });
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(app.trace.events,
              (std::vector<std::string>{"idle 0", "filter 65", "key 65", "char a", "filter 66",
                                        "key 66", "char b", "filter 67", "key 67", "char c",
                                        "idle 0", "can close?"}));
    EXPECT_EQ(GetKeyState('B') & 0x8000, 0) << "a posted key is no key the user holds";
}

TEST(MessageLoop, IdleThatAsksForMoreGetsPollsNotWaits) {
    TestHost host;
    TracingApp app;
    app.idleWanted = 2;
    host.steps.push_back([&] { closeMain(app); });
    app.Run();
    // Two passes ask for more and are each followed by a poll. The third does not, so the loop
    // waits once, and that wait runs the closing step.
    EXPECT_EQ(host.polls, 2);
    EXPECT_EQ(host.blockWaits, 1);
    EXPECT_EQ(app.trace.events,
              (std::vector<std::string>{"idle 0", "idle 1", "idle 2", "can close?"}));
}

TEST(MessageLoop, CanCloseRefusalKeepsTheProgramRunning) {
    TestHost host;
    TracingApp app;
    host.steps.push_back([&] {
        app.frame->allowClose = false;
        closeMain(app);
    });
    host.steps.push_back([&] {
        EXPECT_TRUE(app.frame->IsWindow());
        app.frame->allowClose = true;
        PostCommand(0, CM_EXIT);
    });
    EXPECT_EQ(app.Run(), 0);
    // One wait for each step. A run that ended for lack of input would have needed a third wait to
    // find that out.
    EXPECT_EQ(host.blockWaits, 2) << "the run ended with the window, not for want of input";
}

TEST(MessageLoop, RunEndsWhenTheHostHasNoMoreInput) {
    TestHost host;
    TracingApp app;
    EXPECT_EQ(app.Run(), 0);
    // With no steps queued, the first wait already finds no input. In the main loop this is a
    // normal end, with result 0 and no abort reason.
    EXPECT_EQ(host.blockWaits, 1);
    EXPECT_TRUE(app.AbortReason().empty());
}

TEST(MessageLoop, InputEndingInsideAModalDialogAbortsTheRunNamingIt) {
    TestHost host;
    TracingApp app;
    DialogResource d;
    d.caption = "New Account Data";
    resources().addDialog(3300, d);
    host.steps.push_back([&] {
        TDialog dlg(app.frame, 3300);
        dlg.Execute();
        // Reached only if Execute returns. When input ends inside a modal dialog, control must
        // leave the step without coming back here, so that no code acts on a made-up answer.
        ADD_FAILURE() << "Execute returned without input";
    });
    EXPECT_EQ(app.Run(), 1);
    EXPECT_NE(app.AbortReason().find("New Account Data"), std::string::npos) << app.AbortReason();
}

TEST(MessageLoop, UnansweredMessageBoxEndsTheRun) {
    TestHost host;
    TracingApp app;
    host.steps.push_back([&] {
        MessageBox(app.frame, "The spreadsheet has changed.", "SS Save Warning",
                   MessageBoxButtons::YesNoCancel, MessageBoxIcon::Question);
    });
    // The result differs from the 1 of a dialog left without input, so the two ways of getting
    // stuck can be told apart.
    EXPECT_EQ(app.Run(), 3);
    EXPECT_NE(app.AbortReason().find("SS Save Warning"), std::string::npos);
    EXPECT_FALSE(app.frame->IsWindow());
}

TEST(KeyState, HeldAsOfTheMessageAndPressedSinceThePoll) {
    keyState().reset();
    TestHost host;
    TracingApp app;
    std::vector<int> seen;
    app.filter = [&](Message& msg) {
        if (msg.type == MsgType::KeyDown && msg.key == 'X') {
            // The key-up for F1 is already queued behind X, yet F1 must read as held: GetKeyState
            // follows the messages taken so far, not those still waiting. The bit 0x8000 means
            // held.
            seen.push_back(GetKeyState(vk::F1) & 0x8000 ? 1 : 0);  // F1 down was taken earlier
            seen.push_back(GetKeyState(vk::Shift) & 0x8000 ? 1 : 0);
        }
        return false;
    };
    host.steps.push_back([&] {
        PostKeyDown(0, vk::F1, NoShift, 0);
        PostKeyDown(0, 'X', NoShift, 'x');
        PostKeyUp(0, vk::F1, NoShift);
    });
    host.steps.push_back([&] {
        EXPECT_EQ(GetKeyState(vk::F1) & 0x8000, 0);
        closeMain(app);
    });
    app.Run();
    EXPECT_EQ(seen, (std::vector<int>{1, 0}));
}

TEST(KeyState, LongLoopSeesEscapePressedMeanwhile) {
    keyState().reset();
    TestHost host;
    int polls = 0;
    // GetAsyncKeyState polls the host, which makes this run on each turn of the loop below. The
    // first two calls find nothing and count two cells; the third sees the press and ends the
    // loop. The bound of 100 stops it if no press is ever reported.
    host.onPoll = [&] {
        if (++polls == 3) {  // the user presses and releases Escape during the loop
            PostKeyDown(0, vk::Escape, NoShift, 27);
            PostKeyUp(0, vk::Escape, NoShift);
        }
    };
    int cells = 0;
    while (GetAsyncKeyState(vk::Escape) != 1 && cells < 100) ++cells;
    EXPECT_EQ(cells, 2);
    EXPECT_EQ(GetAsyncKeyState(vk::Escape), 0) << "the press is reported once";

    // Held down without a release: the first call gives the held bit 0x8000 plus the bit 1 for a
    // new press, the second only the held bit. The casts compare the result as 16 unsigned bits.
    keyState().physicalDown(vk::Escape);
    EXPECT_EQ(static_cast<unsigned short>(GetAsyncKeyState(vk::Escape)), 0x8001u)
        << "held and pressed";
    EXPECT_EQ(static_cast<unsigned short>(GetAsyncKeyState(vk::Escape)), 0x8000u) << "still held";
    // Escape is still down at this point and would read as held in a later test.
    keyState().reset();
}

TEST(Translation, KeysTypeUsKeyboardCharacters) {
    struct Case {
        int key;
        ShiftState shift;
        int expected;
    } cases[] = {
        {'A', NoShift, 'a'},
        {'A', ShiftDown, 'A'},
        {'Z', CtrlDown, 26},
        {'1', ShiftDown, '!'},
        {vk::Equal, NoShift, '='},
        {vk::Equal, ShiftDown, '+'},
        {vk::Numpad0 + 7, NoShift, '7'},
        {vk::Return, NoShift, 13},
        {vk::F1, NoShift, 0},
        {vk::Delete, NoShift, 0},
        {'A', AltDown, 0},
    };
    // An expected 0 means that the key types no character, as for F1, Delete or a letter with Alt.
    // Ctrl with Z gives 26, its place in the alphabet.
    for (const auto& c : cases) EXPECT_EQ(charCodeForKey(c.key, c.shift), c.expected) << c.key;
    EXPECT_EQ(charCodeForKey('A', NoShift, true), 'A') << "Caps Lock";
    for (char c : std::string("aZ0)=+{\"\t ")) {
        // A round trip: the key and shift state found for a character must type that same
        // character again, which keeps the two functions in step.
        KeyStroke k = keyForChar(c);
        EXPECT_EQ(charCodeForKey(k.key, k.shift), static_cast<unsigned char>(c)) << c;
    }
}

// When the program's windows lose the keyboard no key reads as held any
// more, as its key-up may go to another program; the lock keys keep their
// toggles.
TEST(KeyState, ReleaseAllLetsGoOfEveryKeyButKeepsTheToggles) {
    // A separate object, so the shared key state stays untouched. F1 is put down both physically
    // and by message, because the asynchronous state and the held state are each checked after the
    // release.
    KeyState keys;
    keys.physicalDown(vk::F1);
    keys.messageDown(vk::F1);
    keys.setToggled(vk::CapsLock, true);
    keys.releaseAll();
    EXPECT_FALSE(keys.isHeld(vk::F1));
    EXPECT_EQ(keys.asyncKeyState(vk::F1) & 0x8000, 0);
    EXPECT_TRUE(keys.isToggled(vk::CapsLock));
}
