#include "commands/d_break.h"

#include "app/sdi_frame.h"
#include "app/shell_state.h"
#include "commands/command_tables.h"
#include "commands/page_break_steps.h"
#include "engine/view/sheet_controls.h"
#include "platform/core/library_control.h"
#include "platform/core/prompts.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "resources/velm_resources.h"

using namespace platform;

namespace {

constexpr const char* kBreakHelp =
    "Break Manager assists you at creating page breaks.  It can stay open while you work.  It "
    "contains most of the Page Break functions available from the menu, except Clear All.  A "
    "page break marks a page boundary for printing.  If Print Areas are used, a print area can "
    "be interrupted by a page break.  Breaks can be removed when the active cell is placed next "
    "to a break.  When in doubt use Find, to find the break.  Then you can Remove it. ";

}  // namespace

D_Break::D_Break(TWindow* parent, ShellState& s) : TDialog(parent, velm::kBreakManDialog), s_(s) {
    auto* group = new TGroupBox(this, IDC_BREAK_GROUP);
    both_ = new TRadioButton(this, IDC_BREAK_BOTH, group);
    column_ = new TRadioButton(this, IDC_BREAK_COL, group);
    row_ = new TRadioButton(this, IDC_BREAK_ROW, group);
    both_->BindTransfer(&data_.both);
    column_->BindTransfer(&data_.column);
    row_->BindTransfer(&data_.row);
    onCommand(IDC_BREAK_ADD, [this] { BNBreakAddClicked(); });
    onCommand(IDC_BREAK_REMOVE, [this] { BNBreakRemoveClicked(); });
    onCommand(IDC_BREAK_FIND, [this] { BNBreakFindClicked(); });
    onCommand(IDC_BREAK_HELP, [this] { BNBreakHelpClicked(); });
}

void D_Break::EvInitDialog() {
    data_ = D_BreakData{};  // Row mode, whatever the menu's mode is
    TDialog::EvInitDialog();
}

template <typename Step>
bool D_Break::run(Step step) {
    const BreakMode mode = both_->GetCheck() == BF_CHECKED     ? BreakMode::Both
                           : column_->GetCheck() == BF_CHECKED ? BreakMode::Column
                                                               : BreakMode::Row;
    const engine::SSHandle hss = JGetSSHand();
    if (!hss) return false;
    sserr_ = step(hss, mode);
    const bool done = sserr_ == engine::Ok;
    JSSErrorHandler();
    return done;
}

void D_Break::BNBreakAddClicked() {
    if (run(AddBreakAtActiveCell)) s_.IsSSModified = 1;  // breaks are kept with the sheet's file
}
void D_Break::BNBreakRemoveClicked() {
    if (run(RemoveBreakAtActiveCell)) s_.IsSSModified = 1;
}
void D_Break::BNBreakFindClicked() {
    run(FindNextBreak);
}

void D_Break::BNBreakHelpClicked() {
    MessageBox(this, kBreakHelp, "Quick Help", MessageBoxButtons::Ok);
}

engine::SSHandle D_Break::JGetSSHand() {
    long handle = 0;
    if (s_.pSSview) {
        s_.pSSview->GetProp("SS", handle);
        if (handle == 0) s_.pSSview->GetProp(engine::view::PropSS, handle);
    }
    if (handle == 0)
        MessageBox(this, "Could not get a handle to SS view!", "SS Command Access Error",
                   MessageBoxButtons::Ok, MessageBoxIcon::Error);
    return static_cast<engine::SSHandle>(handle);
}

void D_Break::JSSErrorHandler() {
    if (sserr_ != engine::Ok && sserr_ != engine::Cancelled) {
        char text[251] = "";
        engine::SSERRORNUMBERTOTEXT(sserr_, text, sizeof text);
        MessageBox(this, text, "SS Error", MessageBoxButtons::Ok, MessageBoxIcon::Error);
    }
    sserr_ = 0;
}

void CmFileBreakMan(SDIDecFrame& frame, ShellState& s) {
    if (frame.breakMan) {
        frame.breakMan->Destroy();
        delete frame.breakMan;
    }
    frame.breakMan = new D_Break(&frame, s);
    frame.breakMan->Create();
}

CommandTable breakManCommands() {
    return {
        {CM_FILE_BREAK_MAN, CmFileBreakMan},
    };
}
