// Selecting with Shift and the mouse, and the "AllowSelections" switch.
#include "view_fixture.h"

namespace view_test {
namespace {

TEST_F(ViewTest, ShiftArrowsExtendFromTheActiveCell) {
    setActive(3, 3);
    key(vk::Right, ShiftDown);
    key(vk::Right, ShiftDown);
    key(vk::Down, ShiftDown);
    EXPECT_EQ(firstRange(), range(3, 3, 4, 5));
    EXPECT_EQ(active(), (CellRef{3, 3}));
    key(vk::Up, ShiftDown);
    key(vk::Up, ShiftDown);  // past the active cell: the range turns over
    EXPECT_EQ(firstRange(), range(2, 3, 3, 5));
    EXPECT_EQ(active(), (CellRef{3, 3}));
    key(vk::Left);  // a plain move drops the range
    EXPECT_EQ(firstRange(), range(3, 2, 3, 2));
}

TEST_F(ViewTest, ShiftCtrlHomeSelectsBackToA1) {
    setActive(5, 4);
    key(vk::Home, ShiftDown | CtrlDown);
    EXPECT_EQ(firstRange(), range(1, 1, 5, 4));
    EXPECT_EQ(active(), (CellRef{5, 4}));
}

TEST_F(ViewTest, MouseDragSelectsARange) {
    mouse(GridMouse::Press, 2, 2);
    mouse(GridMouse::Drag, 3, 3);
    mouse(GridMouse::Drag, 5, 4);
    mouse(GridMouse::Release, 5, 4);
    EXPECT_EQ(firstRange(), range(2, 2, 5, 4));
    EXPECT_EQ(active(), (CellRef{2, 2}));
    mouse(GridMouse::Drag, 9, 9);  // released: moving changes nothing
    EXPECT_EQ(firstRange(), range(2, 2, 5, 4));
}

TEST_F(ViewTest, ClickRaisesClickWithRowAndColumn) {
    click(6, 3);
    const VbxEvent* clickEvent = nullptr;
    for (const VbxEvent& e : dialog->events)
        if (e.eventIndex == EvClick) clickEvent = &e;
    ASSERT_NE(clickEvent, nullptr);
    EXPECT_EQ(clickEvent->args, (std::vector<long>{6, 3}));
    EXPECT_EQ(active(), (CellRef{6, 3}));
    EXPECT_TRUE(view->HasFocus());
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"GotFocus", "SelChange", "Click"}));
    click(6, 4);  // already focused
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"SelChange", "Click"}));
}

TEST_F(ViewTest, ShiftClickExtendsAndHeadingsSelectWholeLines) {
    click(2, 2);
    click(4, 6, ShiftDown);
    EXPECT_EQ(firstRange(), range(2, 2, 4, 6));
    click(0, 3);  // column C's heading
    EXPECT_EQ(firstRange(), range(1, 3, kMaxRows, 3));
    mouse(GridMouse::Press, 0, 2);
    mouse(GridMouse::Drag, 7, 4);
    EXPECT_EQ(firstRange(), range(1, 2, kMaxRows, 4));
    mouse(GridMouse::Release, 7, 4);
    click(5, 0);  // row 5's heading
    EXPECT_EQ(firstRange(), range(5, 1, 5, kMaxCols));
    click(0, 0);  // the corner
    EXPECT_EQ(firstRange(), range(1, 1, kMaxRows, kMaxCols));
}

TEST_F(ViewTest, WithoutAllowSelectionsOnlyTheActiveCellMoves) {
    ASSERT_TRUE(view->SetProp("AllowSelections", 0L));
    click(2, 2);
    mouse(GridMouse::Press, 3, 3);
    mouse(GridMouse::Drag, 6, 6);
    mouse(GridMouse::Release, 6, 6);
    EXPECT_EQ(firstRange(), range(3, 3, 3, 3));
    click(8, 8, ShiftDown);
    EXPECT_EQ(firstRange(), range(8, 8, 8, 8));
    // The program's KeyDown handler switches it back on for an arrow key.
    dialog->onEvent = [&](const VbxEvent& e) {
        if (e.eventIndex == EvKeyDown) view->SetProp("AllowSelections", 1L);
    };
    key(vk::Down, ShiftDown);
    EXPECT_EQ(firstRange(), range(8, 8, 9, 8));
}

TEST_F(ViewTest, ClickElsewhereCommitsTheEdit) {
    type("5");
    click(3, 1);
    EXPECT_FALSE(model().editing());
    EXPECT_EQ(sheet().entry(1, 1), "5");
    EXPECT_EQ(active(), (CellRef{3, 1}));
}

TEST_F(ViewTest, DoubleClickEditsTheCell) {
    SSSETENTRYRC(handle(), 2, 2, "hello");
    send(view, gridDoubleClickMessage(0, 2, 2));
    EXPECT_TRUE(model().editing());
    EXPECT_EQ(grid().editor().cell, (GridCellRef{2, 2}));
    EXPECT_EQ(grid().editor().text, "hello");
}

}  // namespace
}  // namespace view_test
