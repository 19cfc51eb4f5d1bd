/*
 * Opens dialogs built from resources in memory and checks data transfer, focus, keyboard handling,
 * nesting and closing. The fixture defines the dialogs and shows a main frame; a test queues a
 * step, then calls Execute, whose modal loop runs the step once it waits for input. Posted input
 * is handled after the step returns, so its effects are checked in a later step or after Execute.
 * Direct calls such as SetFocus act at once, and the tests mix both kinds on purpose.
 */
#include "platform/core/dialog.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/core/application.h"
#include "platform/core/combo_box.h"
#include "platform/core/edit.h"
#include "platform/core/frame.h"
#include "platform/core/list_box.h"
#include "platform/core/prompts.h"
#include "test_host.h"

using namespace platform;

namespace {

using C = ControlResource;
constexpr style::Bits kTab = style::Visible | style::TabStop;

// The order of the entries is part of the tests: Tab follows it. Radio button 928 has no tab stop
// and is reached with the arrow keys from its group, and 934 is disabled so that tests can show it
// being passed over.
void defineSeekDialog() {
    DialogResource d;
    d.caption = "Seek";
    d.place = {0, 0, 219, 114};
    d.controls = {
        C::of(ControlKind::Static, -1, "Search for:", {8, 8, 40, 8}),
        C::of(ControlKind::Edit, 912, "", {54, 7, 159, 11}, kTab | style::Border),
        C::of(ControlKind::CheckBox, 914, "&Whole word", {9, 22, 63, 12}, kTab),
        C::of(ControlKind::GroupBox, 924, "Direction", {9, 40, 80, 30}, style::Visible),
        C::of(ControlKind::RadioButton, 926, "&Up", {12, 50, 30, 10}, kTab | style::Group),
        C::of(ControlKind::RadioButton, 928, "&Down", {45, 50, 30, 10}, style::Visible),
        C::of(ControlKind::Edit, 930, "", {9, 72, 100, 30},
              kTab | style::MultiLine | style::WantReturn),
        C::of(ControlKind::Button, 1, "&OK", {160, 60, 50, 14},
              kTab | style::Group | style::DefaultButton),
        C::of(ControlKind::Button, 2, "&Cancel", {160, 78, 50, 14}, kTab),
        C::of(ControlKind::Button, 932, "&Help", {160, 96, 50, 14}, kTab),
        C::of(ControlKind::Button, 934, "&Off", {100, 96, 50, 14}, kTab | style::Disabled),
    };
    resources().addDialog(900, d);

    DialogResource inner;
    inner.caption = "Quick";
    inner.place = {10, 10, 100, 50};
    inner.controls = {
        C::of(ControlKind::Button, 1, "OK", {5, 5, 40, 14}, kTab | style::DefaultButton)};
    resources().addDialog(901, inner);
}

// The dialog's controls are bound to these fields by address, so a record must outlive its dialog;
// the tests declare it first for that reason. The defaults differ from what the tests enter, which
// makes a wrong or missing copy visible.
struct SeekRecord {
    std::uint16_t wholeWord = BF_CHECKED;
    std::uint16_t up = BF_UNCHECKED;
    std::uint16_t down = BF_CHECKED;
    // The size equals the limit of 255 given to the edit control, which leaves room for 254
    // characters and the terminator.
    char text[255] = "old";
};

class SeekDialog : public TDialog {
  public:
    // Only the four controls that exchange data get objects here, matched to the resource by id.
    // Execute supplies the others, which is why tests can fetch 930 or 932 from an open dialog.
    SeekDialog(TWindow* parent, SeekRecord& record) : TDialog(parent, 900) {
        auto* whole = new TCheckBox(this, 914);
        auto* up = new TRadioButton(this, 926);
        auto* down = new TRadioButton(this, 928);
        text = new TEdit(this, 912, 255);
        whole->BindTransfer(&record.wholeWord);
        up->BindTransfer(&record.up);
        down->BindTransfer(&record.down);
        text->BindTransfer(record.text, sizeof record.text);
    }
    TEdit* text;
};

// Members are constructed in this order and destroyed in reverse, so the host is there before the
// application and outlasts it.
struct DialogFixture : ::testing::Test {
    TestHost host;
    TApplication app{"test"};
    TDecoratedFrame* frame = nullptr;

    void SetUp() override {
        resources().clear();
        defineSeekDialog();
        frame = new TDecoratedFrame(nullptr, "main");
        app.SetMainWindow(frame);
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs
        // without a created frame.
        ASSERT_TRUE(frame->Create());
        frame->Show();
    }
    // Runs `then` at the dialog's first wait for input.
    void whenOpen(std::function<void()> then) { host.steps.push_back(std::move(then)); }
    TWindow* item(TDialog& d, int id) { return d.GetDlgItem(id); }
};

}  // namespace

TEST_F(DialogFixture, TransferRecordIsCopiedInAtOpeningAndOutAtOk) {
    SeekRecord record;
    SeekDialog dlg(frame, record);
    whenOpen([&] {
        EXPECT_EQ(dlg.text->GetText(), "old");
        EXPECT_EQ(static_cast<TCheckBox*>(item(dlg, 914))->GetCheck(), BF_CHECKED);
        EXPECT_EQ(static_cast<TCheckBox*>(item(dlg, 928))->GetCheck(), BF_CHECKED);
        EXPECT_FALSE(frame->IsWindowEnabled()) << "the owner is disabled while the dialog is modal";
        EXPECT_EQ(GetActiveWindow(), &dlg);
        // Nothing changes yet at this point: the text, the two clicks and the click on OK are
        // queued and handled in this order. The first click turns "Whole word" from checked to
        // unchecked, the second moves the choice from Down to Up.
        input::post(MsgType::SetText, dlg.text->GetHandle(), -1, "cat");
        input::click(item(dlg, 914));
        input::click(item(dlg, 926));
        input::click(item(dlg, 1));
    });
    EXPECT_EQ(dlg.Execute(), IDOK);
    EXPECT_STREQ(record.text, "cat");
    EXPECT_EQ(record.wholeWord, BF_UNCHECKED);
    EXPECT_EQ(record.up, BF_CHECKED);
    EXPECT_EQ(record.down, BF_UNCHECKED) << "radio buttons of a group exclude each other";
    EXPECT_TRUE(frame->IsWindowEnabled());
    EXPECT_FALSE(dlg.IsWindow());
    EXPECT_EQ(GetActiveWindow(), frame);
    EXPECT_EQ(host.log, (std::vector<std::string>{"created Seek", "shown Seek", "destroyed Seek"}));
}

TEST_F(DialogFixture, CancelAndEscapeLeaveTheRecordAlone) {
    // Each round has its own record and dialog, so the second way of cancelling does not start
    // from what the first left behind.
    for (bool escape : {false, true}) {
        SeekRecord record;
        SeekDialog dlg(frame, record);
        whenOpen([&] {
            input::post(MsgType::SetText, dlg.text->GetHandle(), -1, "changed");
            if (escape)
                input::key(0, vk::Escape);
            else
                input::click(item(dlg, 2));
        });
        EXPECT_EQ(dlg.Execute(), IDCANCEL);
        EXPECT_STREQ(record.text, "old");
        EXPECT_EQ(record.down, BF_CHECKED);
    }
}

TEST_F(DialogFixture, TheFocusGoesBackWhereItWasWhenTheDialogCloses) {
    // The frame already exists, so a control added to it now has to be created explicitly before
    // it can take the focus.
    auto* edit = new TEdit(frame, 77, 40);
    ASSERT_TRUE(edit->Create());
    edit->SetFocus();
    for (bool escape : {false, true}) {
        SeekRecord record;
        SeekDialog dlg(frame, record);
        whenOpen([&] {
            EXPECT_NE(GetFocus(), edit);
            if (escape)
                input::key(0, vk::Escape);
            else
                input::click(item(dlg, 1));
        });
        dlg.Execute();
        EXPECT_EQ(GetFocus(), edit) << (escape ? "after Esc" : "after OK");
    }
}

TEST_F(DialogFixture, TabMovesFocusOverEnabledTabStopsInCreationOrder) {
    SeekRecord record;
    SeekDialog dlg(frame, record);
    std::vector<int> order;
    // Records 0 when no window has the focus, so a lost focus shows up in the list instead of
    // crashing the test.
    auto noteFocus = [&] { order.push_back(GetFocus() ? GetFocus()->GetId() : 0); };
    whenOpen([&] {
        noteFocus();
        // The keys are only queued here; the focus they lead to can be read no earlier than the
        // next step, hence the three steps.
        for (int i = 0; i < 7; ++i) input::key(0, vk::Tab);
    });
    host.steps.push_back([&] {
        noteFocus();
        input::key(0, vk::Tab, ShiftDown);
    });
    host.steps.push_back([&] {
        noteFocus();
        input::key(0, vk::Escape);
    });
    dlg.Execute();
    // Creation order: 912, 914, 926, 928 (no tab stop), 930, 1, 2, 932, 934 (disabled).
    EXPECT_EQ(order, (std::vector<int>{912, 912, 932}))
        << "seven stops: Tab seven times comes round, Shift+Tab goes back";
}

TEST_F(DialogFixture, EnterClicksTheDefaultOrFocusedButtonButBreaksLinesInMultiLineEdits) {
    SeekRecord record;
    SeekDialog dlg(frame, record);
    int helps = 0;
    dlg.onNotify(932, Notification::Clicked, [&] { ++helps; });
    whenOpen([&] {
        item(dlg, 930)->SetFocus();
        // The line feed is typed as Enter. The edit has the WantReturn style, so Enter breaks the
        // line there instead of pressing OK, and the text ends up with CR LF.
        PostTypedText(0, "a\nb");
        // Posted, not called directly: a direct SetFocus would act before the queued characters
        // and send them to the wrong control.
        input::post(MsgType::SetFocus, item(dlg, 932)->GetHandle());
        input::key(0, vk::Return);  // the focused push button
        input::post(MsgType::SetFocus, dlg.text->GetHandle());
        input::key(0, vk::Return);  // the default button: OK
    });
    EXPECT_EQ(dlg.Execute(), IDOK);
    EXPECT_EQ(helps, 1);
    EXPECT_EQ(static_cast<TEdit*>(item(dlg, 930))->GetText(), "a\r\nb");
}

TEST_F(DialogFixture, HandlersBoundByIdAndNotificationAndNestedModalDialogs) {
    SeekRecord record;
    SeekDialog dlg(frame, record);
    std::vector<std::string> events;
    // Runs inside the outer dialog's loop, so the nested Execute and the message box both finish
    // before the outer dialog handles its next message.
    dlg.onNotify(932, Notification::Clicked, [&] {
        events.push_back("help");
        TDialog quick(&dlg, 901);
        // Put at the front because the step that cancels the outer dialog is already waiting in
        // the queue. At the back, this one would come too late for the nested dialog.
        host.steps.push_front([&] {
            EXPECT_FALSE(dlg.IsWindowEnabled()) << "the nested dialog disables its owner";
            input::click(item(dlg, 2));  // the owner takes no clicks meanwhile
            input::key(0, vk::Return);
        });
        events.push_back("quick " + std::to_string(quick.Execute()));
        EXPECT_TRUE(dlg.IsWindowEnabled());
        events.push_back(AnswerName(MessageBox(&dlg, "Seek finds text.", "Quick Help")));
    });
    dlg.onNotify(912, Notification::Change,
                 [&] { events.push_back("change " + dlg.text->GetText()); });
    dlg.onNotify(934, Notification::Clicked, [&] { events.push_back("disabled button ran"); });
    host.messageBoxAnswers = {IDOK};
    whenOpen([&] {
        dlg.text->SetFocus();
        PostTypedText(0, "ab");
        // The click on the disabled button must leave no entry, so "help" follows "change ab"
        // directly in the expected list.
        input::click(item(dlg, 934));
        input::click(item(dlg, 932));
    });
    host.steps.push_back([&] { input::click(item(dlg, 2)); });
    EXPECT_EQ(dlg.Execute(), IDCANCEL);
    EXPECT_EQ(events, (std::vector<std::string>{"change a", "change ab", "help", "quick 1", "OK"}));
    ASSERT_EQ(host.messageBoxes.size(), 1u);
    EXPECT_EQ(host.messageBoxes[0].owner, &dlg);
    EXPECT_EQ(host.messageBoxes[0].caption, "Quick Help");
}

TEST_F(DialogFixture, DialogIdleRunsInItsModalLoop) {
    struct SelfCancelling : TDialog {
        using TDialog::TDialog;
        int idles = 0;
        // Cancels on the first idle pass. No step is queued, so a loop that skipped idle
        // processing would reach a wait, which the count of block waits would show.
        bool IdleAction(long count) override {
            TDialog::IdleAction(count);
            if (++idles == 1) CmCancel();
            return false;
        }
    } dlg(frame, 901);
    EXPECT_EQ(dlg.Execute(), IDCANCEL);
    EXPECT_EQ(dlg.idles, 1);
    EXPECT_EQ(host.blockWaits, 0) << "ended at its first idle pass without waiting";
}

TEST_F(DialogFixture, ModelessDialogLivesInTheMainLoopAndClosesByDestroying) {
    DialogResource child;
    child.caption = "";
    child.place = {0, 1, 359, 229};
    child.style = style::Child | style::Visible | style::Border;
    // With base units of 6 x 13, x = 30 * 6 / 4 = 45 and width = 326 * 6 / 4 = 489. Vertically 4 *
    // 13 / 8 = 6.5 becomes 7 and 12 * 13 / 8 = 19.5 becomes 20, so halves round up.
    child.controls = {C::of(ControlKind::Edit, 106, "", {30, 4, 326, 12}, kTab | style::Border)};
    resources().addDialog(105, child);
    auto* sheet = new TDialog(frame, 105);
    // Made before Create so that the resource entry with id 106 is tied to this object, which the
    // test then reads directly.
    auto* bar = new TEdit(sheet, 106, 255);
    ASSERT_TRUE(sheet->Create());
    EXPECT_FALSE(sheet->IsModal());
    EXPECT_TRUE(sheet->IsWindowVisible());
    EXPECT_TRUE(bar->IsWindow());
    EXPECT_EQ(bar->GetRect(), (Rect{45, 7, 489, 20}))
        << "dialog units to pixels at 6 x 13 base units";
    EXPECT_TRUE(bar->HasFocus());
    PostTypedText(0, "x");
    // Handles what is queued and returns; a modeless dialog has no loop of its own and the test
    // does not call Run.
    app.PumpWaitingMessages();
    EXPECT_EQ(bar->GetText(), "x");
    sheet->CloseWindow(IDCANCEL);
    EXPECT_FALSE(sheet->IsWindow());
}

TEST_F(DialogFixture, TabSelectsAnEditsTextAndAltMnemonicsChooseControls) {
    SeekRecord record;
    SeekDialog dlg(frame, record);
    whenOpen([&] {
        item(dlg, 932)->SetFocus();
        // Passes over the disabled 934 and selects "old" in 912, so that "dog" replaces it instead
        // of being added to it.
        input::key(0, vk::Tab);  // from the last stop round to 912
        PostTypedText(0, "dog");
        input::key(0, 'W', AltDown);  // "&Whole word"
        input::key(0, 'D', AltDown);  // "&Down"
        input::post(MsgType::SetFocus, item(dlg, 928)->GetHandle());
        input::key(0, vk::Right);     // round the group to "&Up"
        // "&Off" has the same letter but is disabled, so Alt+O presses OK.
        input::key(0, 'O', AltDown);  // "&OK"
    });
    EXPECT_EQ(dlg.Execute(), IDOK);
    EXPECT_STREQ(record.text, "dog") << "typing replaced the selected text";
    EXPECT_EQ(record.wholeWord, BF_UNCHECKED);
    EXPECT_EQ(record.down, BF_UNCHECKED);
    EXPECT_EQ(record.up, BF_CHECKED) << "an arrow chose the other radio button";
    // A doubled ampersand is a literal one and marks no mnemonic, so the C after the single
    // ampersand is found; 0 means there is none.
    EXPECT_EQ(MnemonicOf("Fish && &Chips"), 'C');
    EXPECT_EQ(MnemonicOf("none"), 0);
}

TEST_F(DialogFixture, ExecutingAgainReusesItsControls) {
    SeekRecord record;
    SeekDialog dlg(frame, record);
    for (int run = 0; run < 2; ++run) {
        whenOpen([&] { input::click(item(dlg, 1)); });
        EXPECT_EQ(dlg.Execute(), IDOK);
    }
    // The resource lists 11 controls: four objects come from the constructor and seven from the
    // first run. A second run that made new ones would push the count above 11.
    EXPECT_EQ(dlg.Children().size(), resources().dialog(900)->controls.size());
}

TEST_F(DialogFixture, MissingResourceFailsToExecute) {
    TDialog dlg(frame, 4242);
    // The result -1 is distinct from IDOK and IDCANCEL, so a caller can tell a dialog that never
    // opened from a cancelled one.
    EXPECT_EQ(dlg.Execute(), -1);
}

// A dialog made without showing it (as the undo copy's) takes no focus: the
// control that has it keeps it; once shown, its own control takes it.
TEST_F(DialogFixture, AHiddenDialogLeavesTheFocusWhereItIs) {
    // Sets no style, unlike the modeless sheet above with its Visible bit, so Create leaves this
    // dialog hidden.
    DialogResource hidden;
    hidden.place = {0, 0, 100, 40};
    hidden.controls = {C::of(ControlKind::Edit, 106, "", {4, 4, 90, 12}, kTab | style::Border)};
    resources().addDialog(960, hidden);
    auto* bar = new TEdit(frame, 107, 255);
    ASSERT_TRUE(bar->Create());
    bar->SetFocus();
    ASSERT_TRUE(bar->HasFocus());
    auto* copy = new TDialog(frame, 960);
    ASSERT_TRUE(copy->Create());
    EXPECT_FALSE(copy->IsWindowVisible());
    EXPECT_TRUE(bar->HasFocus());
    copy->GetDlgItem(106)->SetFocus();
    EXPECT_TRUE(bar->HasFocus()) << "a control of a hidden dialog was given the focus";
    // Addressed to no window in particular, so the character lands wherever the focus really is,
    // which checks more than HasFocus does.
    PostTypedText(0, "x");
    app.PumpWaitingMessages();
    EXPECT_EQ(bar->GetText(), "x");
    copy->Show(true);
    EXPECT_TRUE(copy->GetDlgItem(106)->HasFocus());
}
