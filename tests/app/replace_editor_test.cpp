// The Replace editor's two lines and its replacement, on a sheet of its own.
#include <gtest/gtest.h>

#include <string>

#include "../platform_core/test_host.h"
#include "app/shell_globals.h"
#include "commands/d_replace.h"
#include "commands/d_seek.h"
#include "engine/api/sheet_registry.h"
#include "platform/core/prompts.h"
#include "platform/core/window.h"
#include "resources/velm_resources.h"

namespace {

class ReplaceEditor : public testing::Test {
  protected:
    void SetUp() override {
        RegisterVelmResources();
        hview = engine::createSheet();
        editor = new D_Replace(&owner, shellState());
        editor->Create();
    }
    void TearDown() override {
        delete editor;
        engine::releaseSheet(hview);
        hview = 0;
        dsx = SeekRecord{};
    }
    void activeCellHolds(const std::string& text) {
        engine::SSSETACTIVECELL(hview, 1, 1);
        ASSERT_EQ(engine::SSSETTEXT(hview, text.c_str()), engine::Ok);
    }
    void seek(const char* search, const char* replacement) {
        std::snprintf(dsx.searchText, sizeof dsx.searchText, "%s", search);
        std::snprintf(dsx.replaceText, sizeof dsx.replaceText, "%s", replacement);
    }
    std::string cell() {
        char text[300] = "";
        engine::SSGETENTRYRC(hview, 1, 1, text, sizeof text);
        return text;
    }

    TestHost host;
    platform::TWindow owner{nullptr};
    D_Replace* editor = nullptr;
};

TEST_F(ReplaceEditor, AFullCellKeepsItsLastCharacter) {
    const std::string full = std::string(251, 'x') + "Rent";
    activeCellHolds(full);
    seek("rent", "LEAS");
    editor->JRSetUpper();
    EXPECT_EQ(editor->UpperLine(), full);
    editor->JRSetLower(0);
    ASSERT_EQ(editor->JRDoReplace(), engine::Ok);
    EXPECT_EQ(cell(), std::string(251, 'x') + "LEAS");
}

TEST_F(ReplaceEditor, AReplacementBeyondTheCellIsRefusedNotCut) {
    const std::string text = std::string(250, 'y') + "rent";
    activeCellHolds(text);
    seek("rent", "leased");
    editor->JRSetUpper();
    editor->JRSetLower(0);
    host.messageBoxAnswers.push_back(platform::IDOK);
    EXPECT_EQ(editor->JRDoReplace(), engine::TextTooLong);
    EXPECT_EQ(cell(), text);
    ASSERT_EQ(host.messageBoxes.size(), 1u);
    EXPECT_EQ(host.messageBoxes[0].caption, "SS Error");
    EXPECT_EQ(host.messageBoxes[0].text.find('#'), std::string::npos);
}

TEST_F(ReplaceEditor, TheLowerLineSetsTheSearchTextUnderTheMatch) {
    activeCellHolds("Office rent paid");
    seek("rent", "lease");
    editor->JRSetUpper();
    editor->JRSetLower(0);
    const std::string lower = editor->LowerLine();
    ASSERT_GE(lower.size(), 5u);
    EXPECT_EQ(lower.substr(lower.size() - 4), "rent");
    const std::string blanks = lower.substr(0, lower.size() - 4);
    EXPECT_EQ(blanks.find_first_not_of(' '), std::string::npos);
    EXPECT_GE(editor->JStrABCWidth(blanks), editor->JStrABCWidth("Office ") - 1);
}

// A match at the far right of a long text: the blanks give way so the
// search text still shows in full within the line.
TEST_F(ReplaceEditor, AMatchFarRightStillShowsInTheLowerLine) {
    activeCellHolds(std::string(240, 'W') + "needle");
    seek("needle", "pin");
    editor->JRSetUpper();
    editor->JRSetLower(0);
    const std::string lower = editor->LowerLine();
    EXPECT_LE(lower.size(), 255u);
    EXPECT_EQ(lower.substr(lower.size() - 6), "needle");
}

TEST_F(ReplaceEditor, TabsMoveToTheNextTabStopAndHighBytesStayInTheTable) {
    const long tab = long(12 * 4.6);
    EXPECT_EQ(editor->JStrABCWidth("\t"), tab);
    const long a = editor->JStrABCWidth("a");
    EXPECT_EQ(editor->JStrABCWidth("a\t"), tab);
    EXPECT_GT(a, 0);
    EXPECT_GE(editor->JStrABCWidth("\xc3\xa9\xff"), 0);
}

}  // namespace
