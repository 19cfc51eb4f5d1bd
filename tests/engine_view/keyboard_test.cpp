// Moving and editing in the view with the keyboard.
#include "view_fixture.h"

namespace view_test {
namespace {

struct MoveCase {
    const char* name;
    int startRow, startCol;
    int key;
    ShiftState shift;
    int row, col;
};

class KeyboardMoves : public ViewTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(KeyboardMoves, MoveTheActiveCell) {
    const MoveCase& c = GetParam();
    SSSETENTRYRC(handle(), 30, 5, "last");  // used area ends at E30
    setActive(c.startRow, c.startCol);
    key(c.key, c.shift);
    EXPECT_EQ(active().row, c.row) << c.name;
    EXPECT_EQ(active().col, c.col) << c.name;
    EXPECT_TRUE(firstRange().isSingleCell()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyboardMoves,
    ::testing::Values(MoveCase{"down", 3, 3, vk::Down, NoShift, 4, 3},
                      MoveCase{"up", 3, 3, vk::Up, NoShift, 2, 3},
                      MoveCase{"up at the top edge", 1, 3, vk::Up, NoShift, 1, 3},
                      MoveCase{"left at the left edge", 3, 1, vk::Left, NoShift, 3, 1},
                      MoveCase{"right at column IV", 3, 256, vk::Right, NoShift, 3, 256},
                      MoveCase{"down at the last row", 16384, 1, vk::Down, NoShift, 16384, 1},
                      MoveCase{"page down: 22 rows fit", 3, 2, vk::PageDown, NoShift, 25, 2},
                      MoveCase{"page up stops at row 1", 10, 2, vk::PageUp, NoShift, 1, 2},
                      MoveCase{"home", 7, 4, vk::Home, NoShift, 7, 1},
                      MoveCase{"end: last used column", 7, 1, vk::End, NoShift, 7, 5},
                      MoveCase{"ctrl+home", 40, 9, vk::Home, CtrlDown, 1, 1},
                      MoveCase{"ctrl+end", 2, 2, vk::End, CtrlDown, 30, 5},
                      MoveCase{"ctrl+down to the data's end", 2, 1, vk::Down, CtrlDown, 30, 1},
                      MoveCase{"ctrl+down past the data", 30, 1, vk::Down, CtrlDown, 16384, 1},
                      MoveCase{"ctrl+right past the data", 3, 5, vk::Right, CtrlDown, 3, 256},
                      MoveCase{"enter moves down", 3, 3, vk::Return, NoShift, 4, 3},
                      MoveCase{"shift+enter moves up", 3, 3, vk::Return, ShiftDown, 2, 3},
                      MoveCase{"tab moves right", 3, 3, vk::Tab, NoShift, 3, 4},
                      MoveCase{"shift+tab moves left", 3, 3, vk::Tab, ShiftDown, 3, 2}),
    [](const auto& info) {
        std::string n = info.param.name;
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST_F(ViewTest, TypingStartsAnEditThatEnterCommits) {
    setActive(2, 2);
    type("12.5");
    EXPECT_TRUE(model().editing());
    EXPECT_EQ(grid().editor().text, "12.5");
    EXPECT_EQ(sheet().entry(2, 2), "");  // nothing written before the commit
    key(vk::Return);
    EXPECT_FALSE(model().editing());
    EXPECT_EQ(sheet().entry(2, 2), "12.5");
    EXPECT_DOUBLE_EQ(sheet().value(2, 2).asNumber(), 12.5);
    EXPECT_EQ(active(), (CellRef{3, 2}));
}

TEST_F(ViewTest, TabCommitsAndMovesRightArrowCommitsAfterTyping) {
    type("a");
    key(vk::Tab);
    EXPECT_EQ(sheet().entry(1, 1), "a");
    EXPECT_EQ(active(), (CellRef{1, 2}));
    type("b");
    key(vk::Right);
    EXPECT_EQ(sheet().entry(1, 2), "b");
    EXPECT_EQ(active(), (CellRef{1, 3}));
}

TEST_F(ViewTest, EscapeCancelsAndKeepsTheOldEntry) {
    SSSETENTRYRC(handle(), 1, 1, "old");
    type("new");
    key(vk::Escape);
    EXPECT_FALSE(model().editing());
    EXPECT_EQ(sheet().entry(1, 1), "old");
    EXPECT_EQ(active(), (CellRef{1, 1}));
}

TEST_F(ViewTest, F2EditsTheEntryWithTheCaretAtItsEnd) {
    SSSETENTRYRC(handle(), 1, 1, "=SUM(B1:B3)");
    key(vk::F2);
    ASSERT_TRUE(model().editing());
    EXPECT_EQ(grid().editor().text, "=SUM(B1:B3)");
    EXPECT_EQ(grid().editor().caret, 11);
    key(vk::Left);  // the caret moves; the edit stays open
    key(vk::Back);
    type("4");
    EXPECT_EQ(grid().editor().text, "=SUM(B1:B4)");
    key(vk::Return);
    EXPECT_EQ(sheet().entry(1, 1), "=SUM(B1:B4)");
}

TEST_F(ViewTest, EqualsStartsAFormulaShownInTheEditLine) {
    SSSETENTRYRC(handle(), 1, 2, "4");
    type("=b1*2");
    EXPECT_EQ(editLine().text(), "=b1*2");
    EXPECT_TRUE(editLine().editing());
    EXPECT_EQ(editLine().caret(), 5);
    key(vk::Return);
    EXPECT_DOUBLE_EQ(sheet().value(1, 1).asNumber(), 8);
    EXPECT_EQ(editLine().caret(), -1);
}

TEST_F(ViewTest, ArrowKeysCommitATypedFormulaAndMove) {
    type("=1+2");
    key(vk::Right);
    EXPECT_FALSE(model().editing());
    EXPECT_EQ(sheet().entry(1, 1), "=1+2");
    EXPECT_EQ(active(), (CellRef{1, 2}));
    type("5");
    key(vk::Return);
    EXPECT_EQ(sheet().entry(1, 2), "5");
    EXPECT_DOUBLE_EQ(sheet().value(1, 1).asNumber(), 3);

    type("=4*2");
    key(vk::Up);
    EXPECT_EQ(sheet().entry(2, 2), "=4*2");
    EXPECT_EQ(active(), (CellRef{1, 2}));
}

TEST_F(ViewTest, F2DuringATypedFormulaGivesTheArrowsToTheCaret) {
    type("=1+2");
    key(vk::F2);
    key(vk::Left);
    key(vk::Left);
    EXPECT_TRUE(model().editing());
    EXPECT_EQ(grid().editor().caret, 2);
    type("0");
    key(vk::Return);
    EXPECT_EQ(sheet().entry(1, 1), "=10+2");
    EXPECT_DOUBLE_EQ(sheet().value(1, 1).asNumber(), 12);
}

TEST_F(ViewTest, TypingIntoTheEditLineEditsTheActiveCell) {
    SSSETENTRYRC(handle(), 1, 1, "ab");
    EXPECT_EQ(editLine().text(), "ab");
    type("c", line);
    EXPECT_TRUE(model().editing());
    EXPECT_EQ(editLine().text(), "abc");
    key(vk::Return, NoShift, line);
    EXPECT_EQ(sheet().entry(1, 1), "abc");
    EXPECT_EQ(editLine().text(), "");  // A2 is empty
}

TEST_F(ViewTest, BadFormulaKeepsTheEditOpenAndTellsTheUser) {
    type("=1+");
    key(vk::Return);
    EXPECT_TRUE(model().editing());
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(sheet().entry(1, 1), "");
    type("2");
    key(vk::Return);
    EXPECT_FALSE(model().editing());
    EXPECT_DOUBLE_EQ(sheet().value(1, 1).asNumber(), 3);
}

TEST_F(ViewTest, DeleteClearsTheSelectionButKeepsStyles) {
    SSSETENTRYRC(handle(), 1, 1, "x");
    SSSETENTRYRC(handle(), 2, 1, "y");
    SSSETENTRYRC(handle(), 3, 1, "z");
    SSSETSELECTION(handle(), 1, 1, 2, 1);
    SSSETFONT(handle(), "Arial", 12, 1, 0, 0, 0, 0, 0, 0);
    key(vk::Delete);
    EXPECT_EQ(sheet().entry(1, 1), "");
    EXPECT_EQ(sheet().entry(2, 1), "");
    EXPECT_EQ(sheet().entry(3, 1), "z");
    EXPECT_TRUE(sheet().effectiveStyle(1, 1).font.bold);
    EXPECT_FALSE(model().editing());
}

TEST_F(ViewTest, CtrlLettersAndKeypadDoNotStartEdits) {
    key('C', CtrlDown);
    EXPECT_FALSE(model().editing());
    key(vk::Numpad0 + 5);
    EXPECT_TRUE(model().editing());  // the keypad types its digit
    EXPECT_EQ(grid().editor().text, "5");
}

TEST_F(ViewTest, PageDownScrollsAndReportsTheTopLeftCell) {
    key(vk::PageDown);
    EXPECT_EQ(grid().topLeft(), (GridCellRef{23, 1}));
    long top = 0;
    view->GetProp("TopRow", top);
    EXPECT_EQ(top, 23);
    auto names = takeEvents();
    EXPECT_NE(std::find(names.begin(), names.end(), "TopLeftChanged"), names.end());
    // Moving back up past the top scrolls just far enough.
    setActive(23, 1);
    key(vk::Up);
    EXPECT_EQ(grid().topLeft().row, 22);
}

TEST_F(ViewTest, TheActiveCellStaysClearOfTheScrollBars) {
    setActive(22, 1);
    key(vk::Down);  // row 23 would sit under the horizontal bar
    EXPECT_EQ(grid().topLeft(), (GridCellRef{2, 1}));

    SSSETCOLWIDTH(handle(), 1, 1, 1572, 0);
    ASSERT_EQ(grid().colWidth(1), 43);  // ten columns take 610 of the 616 pixels
    setActive(1, 10);
    EXPECT_EQ(grid().topLeft(), (GridCellRef{1, 2}));

    // Without the bars their room shows cells.
    SSSETSHOWHSCROLLBAR(handle(), 0);
    SSSETSHOWVSCROLLBAR(handle(), 0);
    setActive(1, 1);
    setActive(23, 10);
    EXPECT_EQ(grid().topLeft(), (GridCellRef{1, 1}));
}

TEST_F(ViewTest, TheActiveCellMovedByTheProgramIsScrolledIntoView) {
    setActive(500, 20);
    GridCellRef tl = grid().topLeft();
    EXPECT_LE(tl.row, 500);
    EXPECT_GT(tl.row + 22, 500);
    EXPECT_LE(tl.col, 20);
    EXPECT_GT(tl.col + 9, 20);
}

}  // namespace
}  // namespace view_test

namespace view_test {
namespace {

TEST_F(ViewTest, F2AndEnterOnAHiddenFormulaKeepsIt) {
    // Unlocked but hidden: the edit shows nothing, and ending it unchanged
    // must not write that nothing over the formula.
    SSHandle h = handle();
    SSSETENTRYRC(h, 1, 1, "=2+2");
    SSSETSELECTION(h, 1, 1, 1, 1);
    SSSETPROTECTION(h, 0, 1);
    SSSETENABLEPROTECTION(h, 1);
    key(vk::F2);
    ASSERT_TRUE(model().editing());
    EXPECT_EQ(grid().editor().text, "");
    key(vk::Return);
    EXPECT_EQ(sheet().entry(1, 1), "=2+2");
    // Typing over it replaces it, as the user asked.
    setActive(1, 1);
    type("5");
    key(vk::Return);
    EXPECT_EQ(sheet().entry(1, 1), "5");
}

TEST_F(ViewTest, KeysPostedThroughTheMessageLoopEditTheView) {
    TApplication app;
    view->SetFocus();
    PostTypedText(view->GetHandle(), "=2*3");
    PostKeyDown(view->GetHandle(), vk::Return, NoShift, 13);
    PostKeyUp(view->GetHandle(), vk::Return, NoShift);
    app.PumpWaitingMessages();
    EXPECT_DOUBLE_EQ(sheet().value(1, 1).asNumber(), 6);
    EXPECT_EQ(active(), (CellRef{2, 1}));
}

}  // namespace
}  // namespace view_test
