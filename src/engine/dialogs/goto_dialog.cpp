/*
 * Asks for a cell or range and moves the sheet's selection there. The dialog opens with the active
 * cell's reference, CmOk parses the typed text into `target`, and the call then selects that
 * target and brings the active cell into view.
 */
#include "engine/api/engine_calls.h"
#include "engine/api/sheet_registry.h"
#include "engine/dialogs/dialog_calls.h"
#include "engine/dialogs/dialog_ids.h"
#include "engine/dialogs/dialog_support.h"
#include "engine/model/sheet.h"
#include "platform/core/dialog.h"
#include "platform/core/edit.h"

namespace engine {

using namespace platform;
using namespace engine::dialogs;

namespace {

const char* const kCaption = "Goto";

DialogResource gotoResource() {
    DialogResource d;
    d.caption = kCaption;
    d.place = {0, 0, 160, 58};
    d.controls = {label("&Reference (such as B7 or A1:C3):", 6, 6, 148),
                  edit(kGotoReference, 6, 18, 148)};
    for (auto& c : okCancel(48, 38)) d.controls.push_back(c);
    return d;
}

class GotoDialog : public TDialog {
  public:
    GotoDialog(TWindow* owner, std::string start)
        : TDialog(owner, kGotoDialog), start_(std::move(start)) {
        reference_ = new TEdit(this, kGotoReference, 32);
    }
    // Set by CmOk just before the dialog closes, so it is meaningful only after Execute returns
    // IDOK.
    RangeRef target;

  protected:
    void SetupWindow() override {
        TDialog::SetupWindow();
        reference_->SetText(start_);
    }
    void CmOk() override {
        std::string text = reference_->GetText();
        // For blanks alone the search gives npos, which erases everything; the next line then adds
        // 1 to npos, wraps to 0 and erases from the start of an empty string. "  B7 " becomes
        // "B7".
        text.erase(0, text.find_first_not_of(' '));
        text.erase(text.find_last_not_of(' ') + 1);
        auto range = parseRangeRef(text);
        if (!range)
            return explain(this, kCaption, "Enter a cell such as B7 or a range such as A1:C3.");
        target = *range;
        TDialog::CmOk();
    }

  private:
    std::string start_;
    TEdit* reference_;
};

}  // namespace

int16_t SSGOTODLG(SSHandle hss) {
    if (ResultCode ready = sheetReady(hss); ready != Ok) return ready;
    ensureDialog(kGotoDialog, gotoResource);
    GotoDialog dialog(dialogOwner(), toString(CellRef(sheetOf(hss)->selection().active())));
    if (dialog.Execute() != IDOK) return Cancelled;
    const RangeRef& t = dialog.target;
    // "B7" sets the active cell, while "A1:C3" selects from its first corner to its last.
    int16_t result = t.isSingleCell()
                         ? SSSETACTIVECELL(hss, t.first.row, t.first.col)
                         : SSSETSELECTION(hss, t.first.row, t.first.col, t.last.row, t.last.col);
    // A refused move is reported as it is, without scrolling the view.
    if (result != Ok) return result;
    return SSSHOWACTIVECELL(hss);
}

}  // namespace engine
