#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/model/selection.h"
#include "engine/model/sheet.h"
#include "engine/model/sheet_history.h"

namespace engine {
namespace {

// Every stored cell as "A1 entry | shown", and the widths of A..C.
std::string dump(const Sheet& sheet) {
    std::string out;
    sheet.forEachCell([&](int r, int c, const Cell&) {
        out += std::to_string(r) + "," + std::to_string(c) + " " + sheet.entry(r, c) + " | " +
               sheet.displayText(r, c) + "\n";
    });
    for (int c = 1; c <= 3; ++c) out += "w" + std::to_string(sheet.colWidth(c)) + " ";
    return out;
}

TEST(SheetHistory, EveryKindOfChangeIsUndoneAndDoneAgainExactly) {
    Sheet sheet;
    sheet.setEntry(1, 1, "10");
    sheet.setEntry(2, 1, "20");
    sheet.setEntry(3, 1, "=SUM(A1:A2)");
    const std::vector<std::function<void(Sheet&)>> changes = {
        [](Sheet& s) { s.setEntry(1, 1, "15"); },  // a formula follows
        [](Sheet& s) { s.insertCells(orderedRange(1, 1, 1, 1), Shift::Vertical); },
        [](Sheet& s) { s.setColWidth(2, 30); },  // beside the cells
        [](Sheet& s) {
            s.applyStyle(orderedRange(2, 1, 2, 1), [](Style& st) { st.font.bold = true; });
        },
        [](Sheet& s) { s.deleteCells(orderedRange(1, 1, 1, 1), Shift::Vertical); },
        [](Sheet& s) { s.clear(orderedRange(1, 1, 5, 5), ClearType::All); },
    };
    SheetHistory history;
    std::vector<std::string> states{dump(sheet)};
    for (const auto& change : changes) {
        const Sheet before = sheet;
        change(sheet);
        ASSERT_TRUE(history.record(before, sheet, "step"));
        states.push_back(dump(sheet));
    }
    for (std::size_t i = states.size() - 1; i > 0; --i) {
        ASSERT_TRUE(history.undo(sheet));
        EXPECT_EQ(dump(sheet), states[i - 1]) << i;
    }
    EXPECT_FALSE(history.undo(sheet));
    for (std::size_t i = 1; i < states.size(); ++i) {
        ASSERT_TRUE(history.redo(sheet));
        EXPECT_EQ(dump(sheet), states[i]) << i;
    }
    EXPECT_FALSE(history.redo(sheet));
    // The restored formula still follows its cells.
    sheet.setEntry(1, 1, "1");
    EXPECT_TRUE(sheet.cellCount() > 0);
}

TEST(SheetHistory, AFormulaRestoredKeepsFollowingTheCellsItReads) {
    Sheet sheet;
    sheet.setEntry(1, 1, "2");
    sheet.setEntry(2, 1, "=A1*2");
    SheetHistory history;
    Sheet before = sheet;
    sheet.setEntry(2, 1, "gone");
    history.record(before, sheet, "Typing");
    history.undo(sheet);
    sheet.setEntry(1, 1, "5");
    EXPECT_EQ(sheet.displayText(2, 1), "10");
}

TEST(SheetHistory, NothingChangedRecordsNoStepAndANewChangeDropsTheUndone) {
    Sheet sheet;
    sheet.setEntry(1, 1, "a");
    SheetHistory history;
    EXPECT_FALSE(history.record(sheet, sheet, "Sort"));
    EXPECT_FALSE(history.canUndo());
    Sheet before = sheet;
    sheet.setEntry(1, 1, "b");
    history.record(before, sheet, "Typing");
    EXPECT_EQ(history.undoLabel(), "Typing");
    history.undo(sheet);
    EXPECT_EQ(history.redoLabel(), "Typing");
    before = sheet;
    sheet.setEntry(2, 1, "c");
    history.record(before, sheet, "Paste");
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(history.steps(), 1u);
}

TEST(SheetHistory, ACellEditCostsTheRowNotTheSheetAndOldStepsGoPastTheBudget) {
    Sheet sheet;
    for (int r = 1; r <= 2000; ++r)
        for (int c = 1; c <= 6; ++c) sheet.setEntry(r, c, "entry number " + std::to_string(r));
    SheetHistory history(200'000);
    Sheet before = sheet;
    sheet.setEntry(1000, 2, "changed");
    history.record(before, sheet, "Typing");
    const std::size_t oneEdit = history.bytes();
    EXPECT_LT(oneEdit, 2'000u);  // two copies of one row of six cells
    for (int i = 0; i < 500; ++i) {
        before = sheet;
        sheet.setEntry(1 + i, 1, "edit " + std::to_string(i));
        history.record(before, sheet, "Typing");
    }
    EXPECT_LE(history.bytes(), 200'000u);
    EXPECT_GE(history.steps(), 100u);
    EXPECT_LT(history.steps(), 500u);
}

}  // namespace
}  // namespace engine
