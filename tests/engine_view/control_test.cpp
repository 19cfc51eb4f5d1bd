// The view as a control: properties, several objects on one control,
// attaching another sheet, protection and the enabled state.
#include "view_fixture.h"

namespace view_test {
namespace {

TEST_F(ViewTest, SheetHandleIsPropertySSAtIndex15) {
    long byName = 0, byIndex = 0;
    ASSERT_TRUE(view->GetProp("SS", byName));
    ASSERT_TRUE(view->GetProp(15, byIndex));
    EXPECT_NE(byName, 0);
    EXPECT_EQ(byName, byIndex);
    EXPECT_NE(sheetOf(SSHandle(byName)), nullptr);
    EXPECT_FALSE(view->SetProp("SS", 5L));  // read-only
}

TEST_F(ViewTest, PropertiesTheProgramSetsReachTheSheetAndWindow) {
    EXPECT_TRUE(view->SetProp("PrintArea", "a2:d3, b7:b52"));
    EXPECT_EQ(sheet().printAreaText(), "a2:d3, b7:b52");
    std::string area;
    view->GetProp("PrintArea", area);
    EXPECT_EQ(area, "a2:d3, b7:b52");
    EXPECT_TRUE(view->SetProp("PrintArea", ""));
    EXPECT_TRUE(sheet().printAreas().empty());

    EXPECT_TRUE(view->SetProp("AllowEditHeaders", 1L));
    EXPECT_TRUE(sheet().settings().allowEditHeaders);
    EXPECT_TRUE(view->SetProp("AllowAppLaunch", 0L));

    EXPECT_TRUE(view->SetProp("Visible", 0L));
    EXPECT_FALSE(view->IsWindowVisible());
    EXPECT_TRUE(view->SetProp("Visible", 1L));
    EXPECT_TRUE(view->SetProp("Enabled", 0L));
    EXPECT_FALSE(view->IsWindowEnabled());
    type("x");
    click(5, 5);
    EXPECT_FALSE(model().editing());
    EXPECT_EQ(active(), (CellRef{1, 1}));
}

TEST_F(ViewTest, TwoObjectsOnOneControlShareTheView) {
    // The program keeps a second object on control 101 to ask for the handle.
    auto* second = new TVbxControl(dialog, 101, kViewClass, "Sheet101", Rect{0, 28, 656, 416});
    long first = 0, other = 0;
    view->GetProp("SS", first);
    second->GetProp("SS", other);
    EXPECT_EQ(first, other);
    type("shared");
    EXPECT_TRUE(dynamic_cast<SheetViewModel*>(second->Model())->editing());
    delete second;
    EXPECT_TRUE(model().editing());  // the view lives on with the first object
    key(vk::Return);
    EXPECT_EQ(sheet().entry(1, 1), "shared");
}

TEST_F(ViewTest, AttachingAnotherSheetShowsItFromTheTop) {
    SSHandle hview = handle();
    SSHandle fresh = createSheet();
    SSSETENTRYRC(fresh, 1, 1, "other sheet");
    setActive(300, 2);
    type("unsaved");
    ASSERT_GT(grid().topLeft().row, 1);
    dialog->events.clear();

    ASSERT_EQ(SSATTACHTOSS(fresh, hview), 0);
    EXPECT_EQ(sheetOf(hview), sheetOf(fresh));
    EXPECT_EQ(grid().cell(1, 1).text, "other sheet");
    EXPECT_EQ(grid().topLeft(), (GridCellRef{1, 1}));
    EXPECT_FALSE(model().editing());
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"CancelEdit", "TopLeftChanged"}));
    // Both handles now reach the sheet the view edits.
    type("9");
    key(vk::Return);
    double n = 0;
    EXPECT_EQ(SSGETNUMBERRC(fresh, 1, 1, &n), 0);
    EXPECT_DOUBLE_EQ(n, 9);
    releaseSheet(fresh);
}

TEST_F(ViewTest, LockedCellsRefuseEditsWhileProtectionIsEnabled) {
    SSSETENTRYRC(handle(), 1, 1, "kept");
    SSSETSELECTION(handle(), 2, 1, 2, 1);
    SSSETPROTECTION(handle(), 0, 0);  // A2 unlocked
    SSSETENABLEPROTECTION(handle(), 1);
    setActive(1, 1);
    type("x");
    key(vk::F2);
    key(vk::Delete);
    send(view, gridDoubleClickMessage(0, 1, 1));
    EXPECT_FALSE(model().editing());
    EXPECT_EQ(sheet().entry(1, 1), "kept");
    EXPECT_FALSE(view->SetProp("Text", "x"));

    setActive(2, 1);
    type("ok");
    key(vk::Return);
    EXPECT_EQ(sheet().entry(2, 1), "ok");

    SSSETENABLEPROTECTION(handle(), 0);
    setActive(1, 1);
    type("y");
    key(vk::Return);
    EXPECT_EQ(sheet().entry(1, 1), "y");
}

TEST_F(ViewTest, ProtectionSwitchedOnDuringAnEditDropsIt) {
    type("late");
    SSSETENABLEPROTECTION(handle(), 1);
    EXPECT_EQ(SSENDEDIT(handle()), CellLocked);
    EXPECT_FALSE(model().editing());
    EXPECT_EQ(sheet().entry(1, 1), "");
}

TEST_F(ViewTest, HeadingTextIsEditedOnlyWhileAllowed) {
    send(view, gridDoubleClickMessage(0, 2, 0));
    send(view, gridDoubleClickMessage(0, 0, 2));
    EXPECT_FALSE(model().editing());
    view->SetProp("AllowEditHeaders", 1L);
    send(view, gridDoubleClickMessage(0, 0, 2));
    ASSERT_TRUE(model().editing());
    type("Amount");
    key(vk::Return);
    EXPECT_EQ(sheet().colText(2), "Amount");
    EXPECT_EQ(grid().colHeading(2), "Amount");
}

TEST_F(ViewTest, ScrollMessageFromTheHostMovesTheTopLeftCell) {
    send(view, gridScrollMessage(0, 16000, 3));
    EXPECT_EQ(grid().topLeft(), (GridCellRef{16000, 3}));
    send(view, gridScrollMessage(0, 99999, -4));  // clamped
    EXPECT_EQ(grid().topLeft(), (GridCellRef{kMaxRows, 1}));
    auto names = takeEvents();
    EXPECT_EQ(std::count(names.begin(), names.end(), "TopLeftChanged"), 2);
    EXPECT_EQ(active(), (CellRef{1, 1}));  // scrolling does not move the active cell
}

}  // namespace
}  // namespace view_test

namespace view_test {
namespace {

TEST_F(ViewTest, RowColAndTopRowPropertiesMoveTheView) {
    EXPECT_TRUE(view->SetProp("Row", 40L));
    EXPECT_TRUE(view->SetProp("Col", 3L));
    EXPECT_EQ(active(), (CellRef{40, 3}));
    EXPECT_FALSE(view->SetProp("Row", 0L));
    EXPECT_TRUE(view->SetProp("TopRow", 100L));
    long top = 0, editingNow = 1;
    view->GetProp("TopRow", top);
    EXPECT_EQ(top, 100);
    type("x");
    view->GetProp("Editing", editingNow);
    EXPECT_EQ(editingNow, 1);
    EXPECT_FALSE(view->SetProp("Row", 2L));  // not while an edit is open
}

TEST_F(ViewTest, EditLineTextReplacedByTheUserBecomesTheEdit) {
    SSSETENTRYRC(handle(), 1, 1, "before");
    Message replace;
    replace.type = MsgType::SetText;
    replace.text = "after";
    send(line, replace);
    EXPECT_TRUE(model().editing());
    std::string shown;
    line->GetProp("Text", shown);
    EXPECT_EQ(shown, "after");
    EXPECT_EQ(sheet().entry(1, 1), "before");
    key(vk::Escape, NoShift, line);
    EXPECT_EQ(sheet().entry(1, 1), "before");
    EXPECT_EQ(editLine().text(), "before");
}

}  // namespace
}  // namespace view_test
