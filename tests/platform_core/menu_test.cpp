/*
 * Exercises the commands of a decorated frame window, where one command id ties together a menu
 * item, a tool bar button, an accelerator, a hint string and a handler. The fixture defines fresh
 * resources, builds a frame with a tool bar and a status bar, and its handlers note the commands
 * they run in ran. Posting a message only queues it, so a test posts, pumps the application and
 * then checks. The last test builds a smaller frame of its own to check status fields and key
 * indicators.
 */
#include <gtest/gtest.h>

#include "platform/core/application.h"
#include "platform/core/frame.h"
#include "platform/core/key_state.h"
#include "test_host.h"

using namespace platform;

namespace {

// resources() is shared between tests, so it is emptied first and nothing from an earlier test
// shows through. Hint strings use the command's own id, as 24333 does for Save. The gaps matter to
// the tests: 600 has a string and an accelerator but no menu item, and 24332 has a menu item but
// no string.
void defineResources() {
    resources().clear();
    using M = MenuItemResource;
    MenuResource menu;
    // The two flags after a command are checked and then grayed, so Font (500) starts grayed and
    // Gridlines (565) starts checked.
    menu.items = {
        M::popupOf(
            "&File",
            {M::popupOf("S&heet", {M::item("&New ", 24331), M::item("&Open...\bCtrl+o", 24332)}),
             M::item("&Save\bCtrl+s", 24333), M::separatorItem(), M::item("E&xit", CM_EXIT)}),
        M::popupOf("St&yle",
                   {M::item("&Font...", 500, false, true), M::item("&Gridlines", 565, true)}),
        M::popupOf("&Insert", {M::item("&Row", 312)}),
    };
    resources().addMenu(100, menu);
    resources().addString(24330, "Work on any spreadsheet.");
    resources().addString(24331, "Creates a new blank spreadsheet window");
    resources().addString(24333, "Saves this document");
    resources().addString(600, "Recalculate");
    AcceleratorResource acc;
    // The first field tells a key (true) from a character (false). Ctrl+Z types character 26,
    // which is why that entry answers Ctrl+Z although it asks for NoShift.
    acc.entries = {{true, 'S', CtrlDown, 24333},
                   {false, 26, NoShift, 24321},
                   {true, vk::F9, NoShift, 600},
                   {true, 'F', CtrlDown, 500}};
    resources().addAccelerators(100, acc);
}

// The order of the first two members matters: host is constructed, and so installed, before app,
// and it is destroyed after app.
struct MenuFixture : ::testing::Test {
    TestHost host;
    TApplication app{"test"};
    TDecoratedFrame* frame = nullptr;
    TControlBar* bar = nullptr;
    TStatusBar* status = nullptr;
    bool modified = false;
    std::vector<int> ran;

    // The resources come first because the menu and the accelerator table are then named only by
    // their id, 100.
    void SetUp() override {
        defineResources();
        frame = new TDecoratedFrame(nullptr, "VELM - untitled", nullptr, true);
        app.SetMainWindow(frame);
        frame->AssignMenu(100);
        frame->SetAcceleratorTable(100);
        bar = new TControlBar(frame);
        // The buttons cover four cases: 24333 has an enabler, 500 a grayed menu item, 600 just a
        // handler, and 700 neither item nor handler. They take positions 0 to 3 and the separator
        // takes 4; the hover and click test counts on these numbers.
        for (int c : {24333, 500, 600, 700}) bar->AddButton(c);
        bar->AddSeparator();
        frame->Insert(*bar);
        status = new TStatusBar(frame);
        frame->Insert(*status);
        for (int c : {24333, 500, 600, 24321, 312})
            frame->onCommand(c, [this, c] { ran.push_back(c); });
        // The enabler reads modified anew whenever it runs, so a test changes the state of Save by
        // setting the flag and pumping.
        frame->onCommandEnable(24333, [this](TCommandEnabler& ce) { ce.Enable(modified); });
        ASSERT_TRUE(frame->Create());
    }

    // Addresses the frame itself. The popup flag matters for MenuSelect, where id then stands for
    // a popup's first command instead of a highlighted item.
    void post(MsgType type, int id, bool popup = false) {
        Message m;
        m.type = type;
        m.target = frame->GetHandle();
        m.id = id;
        m.popup = popup;
        app.PostInput(m);
    }
    // A command without a button also answers false, so a false result alone does not prove that
    // the button exists.
    bool buttonEnabled(int command) const {
        for (const Gadget& g : bar->Gadgets())
            if (g.command == command) return g.enabled;
        return false;
    }
};

}  // namespace

TEST_F(MenuFixture, EnablerGraysMenuItemAndToolBarButtonAlike) {
    app.PumpWaitingMessages();
    EXPECT_TRUE(frame->GetMenu().IsGrayed(24333));
    EXPECT_FALSE(buttonEnabled(24333));
    // Changing the flag touches neither the menu nor the bar; the next pump runs the enabler again
    // and brings both up to date.
    modified = true;
    app.PumpWaitingMessages();
    EXPECT_FALSE(frame->GetMenu().IsGrayed(24333));
    EXPECT_TRUE(buttonEnabled(24333));
}

TEST_F(MenuFixture, ButtonsWithoutEnablerFollowTheMenuItemElseTheirHandler) {
    app.PumpWaitingMessages();
    EXPECT_TRUE(frame->GetMenu().IsGrayed(500)) << "the resource's gray stays without an enabler";
    EXPECT_FALSE(buttonEnabled(500)) << "a button is grayed like its menu item";
    EXPECT_TRUE(buttonEnabled(600)) << "no menu item, a handler";
    EXPECT_FALSE(buttonEnabled(700)) << "no menu item, no handler";
    // With no enabler for 500 to decide otherwise, the change made directly on the menu item lasts
    // through the pump and the button takes it over.
    frame->GetMenu().EnableMenuItem(500, true);
    app.PumpWaitingMessages();
    EXPECT_TRUE(buttonEnabled(500));
}

TEST_F(MenuFixture, ChecksAndEnablerCheckMarks) {
    Menu& menu = frame->GetMenu();
    EXPECT_TRUE(menu.IsChecked(565));
    // The result tells whether an item with that command was found, not its old or new mark:
    // clearing 565 answers true.
    EXPECT_TRUE(menu.CheckMenuItem(565, false));
    EXPECT_FALSE(menu.IsChecked(565));
    EXPECT_FALSE(menu.CheckMenuItem(9999, true)) << "no item with that command";
    // The mark was cleared above, so finding it set after the pump shows that the enabler's
    // SetCheck reached the menu item.
    frame->onCommandEnable(565, [](TCommandEnabler& ce) { ce.SetCheck(true); });
    app.PumpWaitingMessages();
    EXPECT_TRUE(menu.IsChecked(565));
    // Commands walks the menu depth first in display order and leaves out popups and separators,
    // so the two items inside Sheet come before Save.
    EXPECT_EQ(menu.Commands(), (std::vector<int>{24331, 24332, 24333, CM_EXIT, 500, 565, 312}));
}

TEST_F(MenuFixture, RecentFilesComeAndGoBeforeExit) {
    Menu& menu = frame->GetMenu();
    int changes = 0;
    // Constructing a Counting makes it the current host, and the end of its block gives the place
    // back to the fixture's host. Only the changes made inside that block are therefore counted,
    // not the insertions before it.
    struct Counting : TestHost {
        int* changes;
        void windowChanged(const TWindow& w, WindowChange what) override {
            if (what == WindowChange::Menu) ++*changes;
        }
    };
    // The separator carries an id so that it can be removed by it later, yet the list of commands
    // below does not show 254.
    EXPECT_TRUE(menu.InsertBefore(CM_EXIT, MenuItemResource::separatorItem(254)));
    EXPECT_TRUE(menu.InsertBefore(CM_EXIT, MenuItemResource::item("&1 jan.vts", 255)));
    EXPECT_TRUE(menu.InsertAfter(255, MenuItemResource::item("&2 feb.vts", 260)));
    // There is no item 4242 to insert after, so the call answers false and the menu stays as it
    // was.
    EXPECT_FALSE(menu.InsertAfter(4242, MenuItemResource::item("x", 1)));
    EXPECT_EQ(menu.Commands(),
              (std::vector<int>{24331, 24332, 24333, 255, 260, CM_EXIT, 500, 565, 312}));
    {
        Counting counting;
        counting.changes = &changes;
        EXPECT_TRUE(menu.SetMenuItemText(255, "&1 mar.vts"));
        EXPECT_EQ(menu.RemoveMenuItem(260), 1);
        EXPECT_EQ(menu.RemoveMenuItem(254), 1) << "a tagged separator";
    }
    EXPECT_EQ(changes, 3) << "the host hears of every change";
    // File starts with four entries (Sheet, Save, separator, Exit). Three were inserted and two
    // removed, 4 + 3 - 2 = 5, which puts the renamed 255 at index 3, directly before Exit.
    const auto& file = menu.Items()[0].popup;
    ASSERT_EQ(file.size(), 5u);
    EXPECT_TRUE(file[2].separator) << "the resource's own separator stays";
    EXPECT_EQ(file[3].text, "&1 mar.vts");
    EXPECT_EQ(file[4].command, CM_EXIT);
}

// The cases share one frame and run in order, so each empty hint that follows a shown one also
// proves that the old text was cleared. The popup case for 312 looks for string 311, which is not
// defined. The closing id 0 must stay last for the final check.
TEST_F(MenuFixture, HighlightedItemsShowTheirHints) {
    struct Case {
        int id;
        bool popup;
        const char* hint;
    } cases[] = {
        {24331, false, "Creates a new blank spreadsheet window"},
        {24331, true, "Work on any spreadsheet."},  // popup "Sheet": one below its first command
        {312, true, ""},                            // popup without such a string
        {24332, false, ""},
        {0, false, ""},  // menu closed
    };
    for (const auto& c : cases) {
        post(MsgType::MenuSelect, c.id, c.popup);
        app.PumpWaitingMessages();
        EXPECT_EQ(status->HintText(), c.hint) << c.id << (c.popup ? " popup" : "");
    }
    EXPECT_FALSE(frame->IsMenuOpen());
}

TEST_F(MenuFixture, EnterInAnOpenMenuChoosesTheHighlightedItem) {
    // The menu has to be open and an item highlighted before Return can mean a choice.
    post(MsgType::InitMenu, 0);
    post(MsgType::MenuSelect, 312);
    app.PumpWaitingMessages();
    EXPECT_TRUE(frame->IsMenuOpen());
    EXPECT_EQ(frame->HighlightedCommand(), 312);
    // Return is posted to the frame like any other key; the open menu takes it, runs the handler
    // of 312 and closes.
    PostKeyDown(frame->GetHandle(), vk::Return, NoShift, 13);
    app.PumpWaitingMessages();
    EXPECT_EQ(ran, std::vector<int>{312});
    EXPECT_FALSE(frame->IsMenuOpen());
}

TEST_F(MenuFixture, AcceleratorsRunCommandsButNotGrayedOnes) {
    // Save is gray while modified is false, so the flag is set and pumped before any key is
    // posted, or Ctrl+S would run nothing.
    modified = true;
    app.PumpWaitingMessages();
    PostKeyDown(frame->GetHandle(), 'S', CtrlDown, charCodeForKey('S', CtrlDown));  // Ctrl+S
    PostKeyDown(frame->GetHandle(), 'Z', CtrlDown, charCodeForKey('Z', CtrlDown));  // character 26
    PostKeyDown(frame->GetHandle(), vk::F9, NoShift, 0);
    PostKeyDown(frame->GetHandle(), 'F', CtrlDown, 6);   // 500 is grayed
    PostKeyDown(frame->GetHandle(), 'S', NoShift, 's');  // no accelerator
    app.PumpWaitingMessages();
    // Five keys went in and three commands came out, in the order of the keys.
    EXPECT_EQ(ran, (std::vector<int>{24333, 24321, 600}));
}

TEST_F(MenuFixture, ToolBarHintsOnHoverAndClicks) {
    modified = true;
    app.PumpWaitingMessages();
    // The target is the bar, not the frame, and item is a position on the bar, with -1 for the
    // pointer being over none. It pumps at once so the hint can be read right after the call.
    auto hover = [&](int item) {
        Message m;
        m.type = MsgType::MouseMove;
        m.target = bar->GetHandle();
        m.item = item;
        app.PostInput(m);
        app.PumpWaitingMessages();
    };
    hover(0);
    EXPECT_EQ(status->HintText(), "Saves this document");
    hover(2);
    EXPECT_EQ(status->HintText(), "Recalculate");
    hover(-1);
    EXPECT_EQ(status->HintText(), "");
    // Of the three positions clicked only 0 holds an enabled button; 1 is command 500, gray like
    // its menu item.
    input::click(bar, 0);
    input::click(bar, 1);  // disabled
    input::click(bar, 4);  // separator
    app.PumpWaitingMessages();
    EXPECT_EQ(ran, std::vector<int>{24333});
}

// The fixture sets no handler for CM_EXIT, so the frame's own handling closes the window. The test
// still calls the frame afterwards, so the object has to outlive its window.
TEST_F(MenuFixture, ExitClosesTheMainWindow) {
    post(MsgType::Command, CM_EXIT);
    app.PumpWaitingMessages();
    EXPECT_FALSE(frame->IsWindow());
}

TEST(StatusBar, FieldsAndIndicators) {
    TestHost host;
    TApplication app;
    auto* frame = new TDecoratedFrame(nullptr, "f");
    app.SetMainWindow(frame);
    auto* status = new TStatusBar(frame);
    frame->Insert(*status);
    // The returned reference is used after a second field is added, so adding fields must not move
    // the earlier ones.
    TTextGadget& state = status->AddTextField(180, 26, "Tab=Focus F2=edit c.");
    status->AddTextField(175, 16, "Click/Arrow/Tab");
    ASSERT_TRUE(frame->Create());
    state.SetText("Esc=Cancel Tab/Enter=OK bar");
    // The text has 27 characters and the field is 26 wide: the width does not cut the stored text.
    EXPECT_EQ(status->FieldText(180), "Esc=Cancel Tab/Enter=OK bar");
    EXPECT_EQ(status->Fields()[1].GetText(), "Click/Arrow/Tab");
    EXPECT_EQ(status->Fields()[0].WidthChars(), 26);

    keyState().setToggled(vk::CapsLock, true);
    // The Insert toggle drives the Overtype indicator; NumLock is left alone, so Num must stay
    // off.
    keyState().setToggled(vk::Insert, true);
    app.PumpWaitingMessages();
    EXPECT_TRUE(status->IndicatorOn(Indicator::Caps));
    EXPECT_FALSE(status->IndicatorOn(Indicator::Num));
    EXPECT_TRUE(status->IndicatorOn(Indicator::Overtype));
    // Key state is shared between tests, so the reset both turns the indicators off for the last
    // check and leaves nothing toggled for later tests.
    keyState().reset();
    app.PumpWaitingMessages();
    EXPECT_FALSE(status->IndicatorOn(Indicator::Caps));
}
