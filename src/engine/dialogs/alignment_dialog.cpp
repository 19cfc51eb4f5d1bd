#include <array>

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

DialogResource alignmentResource() {
    DialogResource d;
    d.caption = "Alignment";
    d.place = {0, 0, 170, 118};
    d.controls = {
        group(kAlignHorizontalGroup, "Horizontal", 6, 4, 76, 80),
        radio(kAlignGeneral, "&General", 12, 14, 60, true),
        radio(kAlignLeft, "&Left", 12, 28, 60),
        radio(kAlignCenter, "&Center", 12, 42, 60),
        radio(kAlignRight, "&Right", 12, 56, 60),
        radio(kAlignFill, "&Fill", 12, 70, 60),
        group(kAlignVerticalGroup, "Vertical", 88, 4, 76, 52),
        radio(kAlignTop, "&Top", 94, 14, 60, true),
        radio(kAlignMiddle, "&Middle", 94, 28, 60),
        radio(kAlignBottom, "&Bottom", 94, 42, 60),
        check(kAlignWrap, "&Wrap text", 88, 64, 76),
    };
    for (auto& c : okCancel(58, 98)) d.controls.push_back(c);
    return d;
}

class AlignmentDialog : public TDialog {
  public:
    AlignmentDialog(TWindow* owner, const Style& style)
        : TDialog(owner, kAlignmentDialog), style_(style) {
        auto* h = new TGroupBox(this, kAlignHorizontalGroup);
        for (int i = 0; i < 5; ++i)
            horizontal_[size_t(i)] = new TRadioButton(this, kAlignGeneral + i, h);
        auto* v = new TGroupBox(this, kAlignVerticalGroup);
        for (int i = 0; i < 3; ++i) vertical_[size_t(i)] = new TRadioButton(this, kAlignTop + i, v);
        wrap_ = new TCheckBox(this, kAlignWrap);
    }
    int horizontal = 0;  // the call interface's values
    int vertical = 0;
    bool wrap = false;

  protected:
    void SetupWindow() override {
        TDialog::SetupWindow();
        horizontal_[size_t(style_.hAlign)]->Check();  // General, Left, Center, Right, Fill
        // Top, Middle, Bottom from VAlign's Bottom, Center, Top.
        vertical_[style_.vAlign == VAlign::Top      ? 0
                  : style_.vAlign == VAlign::Center ? 1
                                                    : 2]
            ->Check();
        wrap_->SetCheck(style_.wrap);
    }
    void CmOk() override {
        for (int i = 0; i < 5; ++i)
            if (horizontal_[size_t(i)]->GetCheck() == BF_CHECKED) horizontal = i;
        vertical = 0;
        if (vertical_[0]->GetCheck() == BF_CHECKED) vertical = 2;
        if (vertical_[1]->GetCheck() == BF_CHECKED) vertical = 1;
        wrap = wrap_->GetCheck() == BF_CHECKED;
        TDialog::CmOk();
    }

  private:
    Style style_;
    std::array<TRadioButton*, 5> horizontal_;
    std::array<TRadioButton*, 3> vertical_;
    TCheckBox* wrap_;
};

}  // namespace

int16_t SSFORMATALIGNMENTDLG(SSHandle hss) {
    if (ResultCode ready = sheetReady(hss); ready != Ok) return ready;
    const Sheet& sheet = *sheetOf(hss);
    CellRef active = sheet.selection().active();
    ensureDialog(kAlignmentDialog, alignmentResource);
    AlignmentDialog dialog(dialogOwner(), sheet.effectiveStyle(active.row, active.col));
    if (dialog.Execute() != IDOK) return Cancelled;
    return SSSETALIGNMENT(hss, int16_t(dialog.horizontal), int16_t(dialog.vertical), dialog.wrap);
}

}  // namespace engine
