// The events an in-cell edit raises, and SSENDEDIT / SSCANCELEDIT.
#include "view_fixture.h"

namespace view_test {
namespace {

using Names = std::vector<std::string>;

TEST_F(ViewTest, TypedEditRaisesStartEditThenEndEditOnEnter) {
    setActive(2, 3);
    takeEvents();
    type("7");
    EXPECT_EQ(takeEvents(true), (Names{"KeyDown", "KeyPress", "StartEdit", "KeyUp"}));
    key(vk::Return);
    EXPECT_EQ(takeEvents(true), (Names{"KeyDown", "StartRecalc", "EndRecalc", "EndEdit",
                                       "SelChange", "KeyPress", "KeyUp"}));
}

TEST_F(ViewTest, EditEventsCarryTheCell) {
    setActive(4, 2);
    dialog->events.clear();
    type("x");
    key(vk::Escape);
    std::vector<VbxEvent> edits;
    for (const VbxEvent& e : dialog->events)
        if (e.eventIndex == EvStartEdit || e.eventIndex == EvCancelEdit) edits.push_back(e);
    ASSERT_EQ(edits.size(), 2u);
    EXPECT_EQ(edits[0].eventIndex, EvStartEdit);
    EXPECT_EQ(edits[1].eventIndex, EvCancelEdit);
    for (const VbxEvent& e : edits) {
        EXPECT_EQ(e.controlId, 101);
        EXPECT_EQ(e.args, (std::vector<long>{4, 2}));
    }
}

TEST_F(ViewTest, KeyDownCarriesKeyAndShiftStateBeforeTheViewActs) {
    // The program's handler sees the active cell as it was before the move.
    CellRef seen;
    dialog->onEvent = [&](const VbxEvent& e) {
        if (e.eventIndex == EvKeyDown) {
            EXPECT_EQ(e.args, (std::vector<long>{vk::Down, ShiftDown}));
            seen = active();
        }
    };
    key(vk::Down, ShiftDown);
    EXPECT_EQ(seen, (CellRef{1, 1}));
    EXPECT_EQ(firstRange(), range(1, 1, 2, 1));
}

TEST_F(ViewTest, EndEditCallCommitsAndCancelEditCallDrops) {
    type("abc");
    EXPECT_EQ(SSENDEDIT(handle()), 0);
    EXPECT_EQ(sheet().entry(1, 1), "abc");
    EXPECT_EQ(takeEvents(), (Names{"StartEdit", "StartRecalc", "EndRecalc", "EndEdit"}));
    EXPECT_EQ(active(), (CellRef{1, 1}));  // the call does not move

    type("zzz");
    EXPECT_EQ(SSCANCELEDIT(handle()), 0);
    EXPECT_EQ(sheet().entry(1, 1), "abc");
    EXPECT_EQ(takeEvents(), (Names{"StartEdit", "CancelEdit"}));

    // Nothing under way: both succeed and raise nothing.
    EXPECT_EQ(SSCANCELEDIT(handle()), 0);
    EXPECT_EQ(SSENDEDIT(handle()), 0);
    EXPECT_TRUE(takeEvents().empty());
    EXPECT_EQ(SSENDEDIT(0), BadHandle);
    EXPECT_EQ(SSCANCELEDIT(987654), BadHandle);
}

TEST_F(ViewTest, LosingTheFocusEndsTheEditAsEnterWould) {
    view->SetFocus();
    setActive(2, 2);
    takeEvents();
    type("Rent");
    line->SetFocus();
    EXPECT_FALSE(model().editing());
    EXPECT_EQ(sheet().entry(2, 2), "Rent");
    EXPECT_EQ(active(), (CellRef{2, 2})) << "the active cell stays";
    EXPECT_EQ(takeEvents(),
              (Names{"StartEdit", "StartRecalc", "EndRecalc", "EndEdit", "LostFocus"}));

    // Without an edit only LostFocus is raised.
    view->SetFocus();
    takeEvents();
    line->SetFocus();
    EXPECT_EQ(takeEvents(), (Names{"LostFocus"}));
}

TEST_F(ViewTest, CallsThatChangeTheSheetAreRefusedWhileAnEntryIsOpen) {
    SSSETENTRYRC(handle(), 1, 1, "abc");
    setActive(1, 1);
    type("zzz");
    int16_t fileType = 0;
    const std::vector<std::pair<const char*, int16_t>> calls = {
        {"SSSETENTRY", SSSETENTRY(handle(), "x")},
        {"SSSETTEXT", SSSETTEXT(handle(), "x")},
        {"SSEDITCLEAR", SSEDITCLEAR(handle(), 2)},
        {"SSEDITCUT", SSEDITCUT(handle())},
        {"SSEDITPASTE", SSEDITPASTE(handle())},
        {"SSEDITINSERT", SSEDITINSERT(handle(), 2)},
        {"SSEDITDELETE", SSEDITDELETE(handle(), 2)},
        {"SSSORT", SSSORT(handle(), 1, 1, 1, 0, 0, 0, 0)},
        {"SSREAD", SSREAD(handle(), "/nonexistent.vts", &fileType)},
    };
    for (const auto& [name, result] : calls) EXPECT_EQ(result, EditInProgress) << name;
    EXPECT_EQ(sheet().entry(1, 1), "abc");

    // The program's own writes still go through, and the edit ends normally.
    EXPECT_EQ(SSSETENTRYRC(handle(), 2, 1, "7"), 0);
    EXPECT_EQ(SSCANCELEDIT(handle()), 0);
    EXPECT_EQ(SSSETENTRY(handle(), "x"), 0);
    EXPECT_EQ(sheet().entry(1, 1), "x");
}

TEST_F(ViewTest, EndEditCallRefusesABadFormulaAndKeepsTheEdit) {
    type("=(1");
    EXPECT_EQ(SSENDEDIT(handle()), BadEntry);
    EXPECT_TRUE(model().editing());
    EXPECT_TRUE(view::sheetBeingEdited(handle()));
    EXPECT_EQ(grid().editor().text, "=(1");
    EXPECT_EQ(SSCANCELEDIT(handle()), 0);
    EXPECT_FALSE(view::sheetBeingEdited(handle()));
}

TEST_F(ViewTest, HandlerThatCancelsDuringStartEditIsObeyed) {
    // A handler may end the edit from inside StartEdit (the program's idle
    // pass does so after a command key); the view must not write afterwards.
    dialog->onEvent = [&](const VbxEvent& e) {
        if (e.eventIndex == EvStartEdit) SSCANCELEDIT(handle());
    };
    type("q");
    EXPECT_FALSE(model().editing());
    key(vk::Return);
    EXPECT_EQ(sheet().entry(1, 1), "");
}

}  // namespace
}  // namespace view_test
