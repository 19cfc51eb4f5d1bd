/*
 * Edits the locked and hidden flags of the selected cells in a modal dialog. The check boxes start
 * from the active cell's effective style, and on OK the two flags go to SSSETPROTECTION, which
 * takes the handle and does the change.
 */
#include "engine/api/engine_calls.h"
#include "engine/api/sheet_registry.h"
#include "engine/dialogs/dialog_calls.h"
#include "engine/dialogs/dialog_ids.h"
#include "engine/dialogs/dialog_support.h"
#include "engine/model/sheet.h"
#include "platform/core/button.h"
#include "platform/core/dialog.h"

namespace engine {

using namespace platform;
using namespace engine::dialogs;

namespace {

DialogResource protectionResource() {
    DialogResource d;
    d.caption = "Cell Protection";
    d.place = {0, 0, 170, 84};
    d.controls = {
        check(kProtectLocked, "&Locked", 6, 6, 100),
        check(kProtectHidden, "&Hidden (formula not shown)", 6, 20, 140),
        label("Takes effect while protection is enabled.", 6, 40, 158),
    };
    for (auto& c : okCancel(58, 64)) d.controls.push_back(c);
    return d;
}

class ProtectionDialog : public TDialog {
  public:
    ProtectionDialog(TWindow* owner, bool locked, bool hidden)
        : TDialog(owner, kProtectionDialog), locked(locked), hidden(hidden) {
        locked_ = new TCheckBox(this, kProtectLocked);
        hidden_ = new TCheckBox(this, kProtectHidden);
    }
    // Carry the starting values in and the answer out; they change on OK alone, so SetupWindow()
    // can still read the caller's values.
    bool locked, hidden;

  protected:
    void SetupWindow() override {
        TDialog::SetupWindow();
        locked_->SetCheck(locked);
        hidden_->SetCheck(hidden);
    }
    void CmOk() override {
        // Copied before the base class closes the dialog, while the check boxes can still be
        // asked.
        locked = locked_->GetCheck() == BF_CHECKED;
        hidden = hidden_->GetCheck() == BF_CHECKED;
        TDialog::CmOk();
    }

  private:
    TCheckBox *locked_, *hidden_;
};

}  // namespace

int16_t SSPROTECTIONDLG(SSHandle hss) {
    if (ResultCode ready = sheetReady(hss); ready != Ok) return ready;
    const Sheet& sheet = *sheetOf(hss);
    CellRef active = sheet.selection().active();
    const Style& style = sheet.effectiveStyle(active.row, active.col);
    ensureDialog(kProtectionDialog, protectionResource);
    ProtectionDialog dialog(dialogOwner(), style.locked, style.hidden);
    if (dialog.Execute() != IDOK) return Cancelled;
    // Both flags are passed even if the user changed one, so the other is set to what the active
    // cell had. The call's own result goes back to the caller.
    return SSSETPROTECTION(hss, dialog.locked, dialog.hidden);
}

}  // namespace engine
