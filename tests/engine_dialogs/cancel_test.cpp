/*
 * Checks that backing out of a dialog leaves no trace. The main test takes each entry of
 * sheetDialogs(), records the sheet, changes the dialog's fields, cancels by button or by Esc, and
 * compares the sheet with the record. The other two tests cover cancelled file dialogs and calls
 * that are refused before a dialog opens.
 */
#include <cstring>

#include "dialog_fixture.h"
#include "platform/core/combo_box.h"
#include "platform/core/list_box.h"

using namespace platform;
using namespace engine::dialogs;

namespace {

// What any dialog could change.
struct Snapshot {
    // Held by value, so later changes to the sheet cannot alter a snapshot already taken.
    std::vector<engine::Style> styles;
    std::vector<std::string> entries;
    std::vector<int> sizes;
    engine::SheetSettings settings;
    engine::PageSetup page;
    engine::Selection selection;
    // Compares member by member, so a member added here is compared too, once snapshot() fills it.
    bool operator==(const Snapshot&) const = default;
};

}  // namespace

struct CancelledDialogs : DialogFixture {
    // Reads rows and columns 1 to 3, which takes in the selected A1:B3 and an unselected column
    // beside it.
    Snapshot snapshot() {
        Snapshot s;
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= 3; ++c) {
                s.styles.push_back(styleAt(r, c));
                s.entries.push_back(sheet().entry(r, c));
            }
        for (int i = 1; i <= 3; ++i) {
            s.sizes.push_back(sheet().rowHeight(i));
            s.sizes.push_back(sheet().colWidth(i));
        }
        s.settings = sheet().settings();
        s.page = sheet().pageSetup();
        s.selection = sheet().selection();
        return s;
    }
    // Changes every field the way a user would before changing their mind.
    void fiddle() {
        for (TWindow* w : dialog().Children()) {
            switch (w->kind()) {
                case WindowKind::Edit:
                    type(w->GetId(), "7");
                    break;
                case WindowKind::CheckBox:
                case WindowKind::RadioButton:
                    input::click(w);
                    break;
                case WindowKind::ComboBox:
                case WindowKind::ListBox:
                    choose(w->GetId(), 1);
                    break;
                // Other controls are left alone, so fiddling does not press OK or Cancel.
                default:
                    break;
            }
        }
    }
};

TEST_F(CancelledDialogs, CancelChangesNothingAndReturns23) {
    put(1, 1, "3");
    put(2, 1, "1");
    put(3, 1, "2");
    put(1, 2, "b");
    // More than one cell must be selected, or the sort dialog would return NoSelection without
    // opening. Column A is out of order so that a sort carried out by mistake would show.
    select(1, 1, 3, 2);
    for (const SheetDialog& c : sheetDialogs()) {
        for (bool escape : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (escape ? " (Esc)" : " (Cancel)"));
            Snapshot before = snapshot();
            // Replaces the answers left over from the previous round instead of adding to them.
            host.messageBoxAnswers.assign(8, IDOK);  // a fiddled list may complain
            whenOpen([&] { fiddle(); });
            host.steps.push_back([&] {
                if (escape)
                    input::key(0, vk::Escape);
                else
                    cancel();
            });
            EXPECT_EQ(c.call(hss), engine::Cancelled);
            EXPECT_TRUE(snapshot() == before);
            // rfind with position 0 matches only at the start, so the last log line must begin
            // with "destroyed ".
            EXPECT_EQ(host.log.back().rfind("destroyed ", 0), 0u) << "the dialog is gone";
            // A step left unused would otherwise be played into the next dialog.
            host.steps.clear();
        }
    }
}

TEST_F(CancelledDialogs, FileDialogsCancelledGiveAnEmptyName) {
    char name[64] = "old.vts";
    // One empty answer for each of the two file dialogs; it stands for the user cancelling.
    host.textAnswers = {std::nullopt, std::nullopt};
    EXPECT_EQ(engine::SSOPENFILEDLG("Open Spreadsheet", 0, name, sizeof name), engine::Cancelled);
    EXPECT_STREQ(name, "");
    std::strcpy(name, "old.vts");
    int16_t type = 0;
    EXPECT_EQ(engine::SSSAVEFILEDLG(hss, "Save Spreadsheet As", name, sizeof name, &type),
              engine::Cancelled);
    EXPECT_STREQ(name, "");
    EXPECT_EQ(type, 0);
}

TEST_F(CancelledDialogs, NoDialogWhileAnEntryIsEditedOrForAnUnknownSheet) {
    engine::setEditQuery([](engine::SSHandle) { return true; });
    EXPECT_EQ(engine::SSFORMATFONTDLG(hss), engine::EditInProgress);
    EXPECT_EQ(engine::SSFILEPAGESETUPDLG(hss), engine::EditInProgress);
    // The query is set for the whole engine, not for one sheet, so it is taken out before the
    // handle check and before other tests run.
    engine::setEditQuery(nullptr);
    EXPECT_EQ(engine::SSGOTODLG(9999), engine::BadHandle);
    EXPECT_EQ(host.lastDialog, nullptr) << "no dialog was opened";
}
