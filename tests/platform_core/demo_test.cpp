/*
 * Runs the whole demo program against a scripted host, then checks the demo's pictures on their
 * own. The session's steps are queued before runDemoProgram starts and run in order as the program
 * waits for input, in the main loop or in the loop of the open dialog. A step checks what the step
 * before it led to, then posts input that is handled after the step returns.
 */
#include <gtest/gtest.h>

#include "platform/core/application.h"
#include "platform/core/button.h"
#include "platform/core/combo_box.h"
#include "platform/core/cursor.h"
#include "platform/core/edit.h"
#include "platform/core/frame.h"
#include "platform/core/list_box.h"
#include "platform/core/resources.h"
#include "platform/demo/demo_program.h"
#include "platform/demo/demo_resources.h"
#include "test_host.h"

using namespace platform;
using namespace platform::demo;

namespace {

TDecoratedFrame* mainFrame() {
    return static_cast<TDecoratedFrame*>(GetApplicationObject()->GetMainWindow());
}

// Returns false for a missing button as well as for a disabled one; the later check for true is
// what shows that the button exists.
bool saveButtonEnabled() {
    for (const Gadget& g : mainFrame()->GetToolBar()->Gadgets())
        if (g.command == CmSave) return g.enabled;
    return false;
}

}  // namespace

// A user's session with the demo: the dialog filled in and confirmed with
// Enter, Save enabled by it, a question answered, the program closed.
TEST(DemoProgram, SessionThroughDialogMenuAndMessageBox) {
    TestHost host;
    std::string status;
    host.steps.push_back([&] {
        EXPECT_EQ(mainFrame()->GetText(), "VELM demo - untitled");
        EXPECT_TRUE(mainFrame()->GetMenu().IsGrayed(CmSave));
        EXPECT_FALSE(saveButtonEnabled());
        EXPECT_TRUE(mainFrame()->GetMenu().IsGrayed(CmRulers));
        EXPECT_TRUE(mainFrame()->GetMenu().IsChecked(CmToggleGrid));
        PostKeyDown(mainFrame()->GetHandle(), 'D', CtrlDown, 4);  // Ctrl+D
    });
    host.steps.push_back([&] {
        TWindow* dlg = host.lastDialog;
        // A failed ASSERT leaves only this lambda, not the test, but it keeps the lines below from
        // using a null dialog.
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->GetText(), "Demo Dialog");
        auto* name = static_cast<TEdit*>(dlg->ChildWithId(NameEdit));
        EXPECT_EQ(name->GetText(), "Ann's Books");
        EXPECT_EQ(static_cast<TComboBox*>(dlg->ChildWithId(MonthCombo))->GetText(), "March");
        EXPECT_EQ(static_cast<TListBox*>(dlg->ChildWithId(CodeList))->GetString(0), "a=3yr");
        // These posts are handled in the order given, so the name, the radio button and the month
        // are set before Return confirms the dialog. Item 0 is the "January" of the final status
        // check.
        input::post(MsgType::SetText, name->GetHandle(), -1, "Bob's Bikes");
        input::click(dlg->ChildWithId(YearlyRadio));
        input::post(MsgType::SelectItem, dlg->ChildWithId(MonthCombo)->GetHandle(), 0);
        input::click(dlg->ChildWithId(HelpButton));
        input::post(MsgType::SetFocus, name->GetHandle());
        input::key(0, vk::Return);  // OK, the default button
    });
    // Answers are used up in order: IDOK goes to the "Quick Help" box opened by the help button,
    // IDNO to the later question.
    host.messageBoxAnswers = {IDOK, IDNO};
    host.steps.push_back([&] {
        EXPECT_EQ(mainFrame()->GetText(), "VELM demo - Bob's Bikes");
        // Copied now because the click on Save below replaces the text of this field.
        status = mainFrame()->GetStatusBar()->FieldText(StateField);
        EXPECT_FALSE(mainFrame()->GetMenu().IsGrayed(CmSave));
        EXPECT_TRUE(saveButtonEnabled());
        input::click(mainFrame()->GetToolBar(), 1);  // Save
    });
    host.steps.push_back([&] {
        EXPECT_EQ(mainFrame()->GetStatusBar()->FieldText(StateField), "Saved Bob's Bikes");
        PostCommand(0, CmAsk);
    });
    host.steps.push_back([&] {
        EXPECT_EQ(mainFrame()->GetStatusBar()->FieldText(StateField), "Answer: No");
        EXPECT_TRUE(mainFrame()->GetMenu().IsGrayed(CmSave)) << "saved";
        PostCommand(0, CM_EXIT);
    });
    char arg0[] = "velm";
    char* argv[] = {arg0, nullptr};
    EXPECT_EQ(runDemoProgram(1, argv), 0);
    EXPECT_EQ(status, "Yearly, January");
    ASSERT_EQ(host.messageBoxes.size(), 2u);
    EXPECT_EQ(host.messageBoxes[0].caption, "Quick Help");
    EXPECT_EQ(host.messageBoxes[1].caption, "Demo Question");
    EXPECT_EQ(host.messageBoxes[1].buttons, MessageBoxButtons::YesNoCancel);
    // A step left over would mean that its checks never ran.
    EXPECT_TRUE(host.steps.empty());
}

TEST(DemoProgram, ToolBarGlyphsAndCursorAreWellFormedPictures) {
    resources().clear();
    defineDemoResources();
    for (int command : {CmOpenDialog, CmSave, CmAsk, CmToggleGrid, CmAbout}) {
        const Bitmap* glyph = resources().bitmap(command);
        ASSERT_NE(glyph, nullptr) << command;
        EXPECT_TRUE(isWellFormed(*glyph)) << command;
        EXPECT_EQ(glyph->width, 20);
        EXPECT_EQ(glyph->height, 20);
    }
    LoadedCursor help = LoadCursor(24000);
    EXPECT_TRUE(help.ok);
    EXPECT_EQ(help.cursor.shape, CursorShape::Resource);
    EXPECT_TRUE(isWellFormed(resources().cursor(24000)->image));
    EXPECT_FALSE(LoadCursor(1).ok);
    // The one row has the stated width of 2, so only the letter Z can make this picture
    // ill-formed.
    EXPECT_FALSE(isWellFormed(Bitmap{2, 1, {"kZ"}})) << "Z is not a palette colour";
}
