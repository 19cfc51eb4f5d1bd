/*
 * Sets the background color and shading of the selected cells through a modal dialog. The dialog
 * opens with the active cell's style, and OK applies the two chosen values to the whole selection.
 * Positions in the color list carry the meaning: 0 is no color, 1 up to the palette's size are
 * palette entries, and one extra entry may follow for a color outside the palette.
 */
#include "engine/api/api_support.h"
#include "engine/api/sheet_registry.h"
#include "engine/dialogs/dialog_calls.h"
#include "engine/dialogs/dialog_ids.h"
#include "engine/dialogs/dialog_support.h"
#include "engine/model/sheet.h"
#include "platform/core/button.h"
#include "platform/core/combo_box.h"
#include "platform/core/dialog.h"

namespace engine {

using namespace platform;
using namespace engine::dialogs;

namespace {

DialogResource patternResource() {
    DialogResource d;
    d.caption = "Pattern";
    d.place = {0, 0, 170, 72};
    d.controls = {
        label("&Background:", 6, 6, 50),
        dropList(kPatternColor, 60, 4, 104),
        check(kPatternShade, "&Shaded (a light pattern)", 6, 26, 120),
    };
    for (auto& c : okCancel(58, 52)) d.controls.push_back(c);
    return d;
}

class PatternDialog : public TDialog {
  public:
    PatternDialog(TWindow* owner, Color background, bool shaded, const Palette& palette)
        : TDialog(owner, kPatternDialog),
          background(background),
          shaded(shaded),
          palette_(palette) {
        color_ = new TComboBox(this, kPatternColor);
        shade_ = new TCheckBox(this, kPatternShade);
    }
    Color background;
    bool shaded;

  protected:
    void SetupWindow() override {
        TDialog::SetupWindow();
        color_->AddString("None");
        for (const std::string& name : colorNames(palette_)) color_->AddString(name);
        int chosen = 0;
        if (background != kNoColor) {
            // Runs from the last entry down so that the lowest match wins: if entries 3 and 7 hold
            // the same color, `chosen` becomes 8 and then 4.
            for (size_t i = palette_.size(); i-- > 0;)
                if (palette_[i] == background) chosen = int(i) + 1;
            // Still 0 means the color is not in the palette, so it gets an entry of its own after
            // the others.
            if (chosen == 0) chosen = color_->AddString("Cell's own color");
        }
        color_->SetSelIndex(chosen);
        shade_->SetCheck(shaded);
    }
    void CmOk() override {
        int i = color_->GetSelIndex();
        // An index past the palette is the cell's own color; neither branch takes it, and
        // `background` keeps the value it came with.
        if (i == 0)
            background = kNoColor;
        else if (i >= 1 && i <= int(palette_.size()))
            background = palette_[size_t(i - 1)];
        shaded = shade_->GetCheck() == BF_CHECKED;
        TDialog::CmOk();
    }

  private:
    Palette palette_;
    TComboBox* color_;
    TCheckBox* shade_;
};

}  // namespace

int16_t SSFORMATPATTERNDLG(SSHandle hss) {
    if (ResultCode ready = sheetReady(hss); ready != Ok) return ready;
    const Sheet& sheet = *sheetOf(hss);
    CellRef active = sheet.selection().active();
    const Style& style = sheet.effectiveStyle(active.row, active.col);
    ensureDialog(kPatternDialog, patternResource);
    PatternDialog dialog(dialogOwner(), style.background, style.shaded, sheet.settings().palette);
    if (dialog.Execute() != IDOK) return Cancelled;
    // `sheet` and `style` refer to the sheet as it was before the dialog ran, so they are not used
    // from here on.
    Sheet* target = sheetOf(hss);
    if (!target) return BadHandle;
    // Changes just these two fields of each style it is handed, leaving the rest alone.
    api::styleSelection(*target, [&](Style& s) {
        s.background = dialog.background;
        s.shaded = dialog.shaded;
    });
    notifySheetChanged(hss);
    return Ok;
}

}  // namespace engine
