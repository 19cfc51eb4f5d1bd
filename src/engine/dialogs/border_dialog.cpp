#include "engine/api/engine_calls.h"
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

// In BorderStyle order.
const char* const kLineNames[kBorderStyleCount] = {"None",   "Thin",  "Medium", "Dashed",
                                                   "Dotted", "Thick", "Double", "Hair"};

DialogResource borderResource() {
    DialogResource d;
    d.caption = "Border";
    d.place = {0, 0, 200, 130};
    d.controls = {
        label("&Outline:", 6, 6, 60),
        dropList(kBorderOutline, 70, 4, 60),
        dropList(kBorderOutlineColor, 134, 4, 60),
        label("Inner &horizontal:", 6, 24, 60),
        dropList(kBorderInnerHorizontal, 70, 22, 60),
        label("Inner &vertical:", 6, 42, 60),
        dropList(kBorderInnerVertical, 70, 40, 60),
        label("Inner &color:", 6, 60, 60),
        dropList(kBorderInnerColor, 70, 58, 124),
        check(kBorderShade, "&Shade the cells", 6, 80, 100),
    };
    for (auto& c : okCancel(88, 110)) d.controls.push_back(c);
    return d;
}

struct BorderChoice {
    BorderLine outline, innerHorizontal, innerVertical;
    bool shaded = false;
};

class BorderDialog : public TDialog {
  public:
    BorderDialog(TWindow* owner, BorderChoice choice, const Palette& palette)
        : TDialog(owner, kBorderDialog), choice(choice), palette_(palette) {
        outline_ = new TComboBox(this, kBorderOutline);
        outlineColor_ = new TComboBox(this, kBorderOutlineColor);
        innerH_ = new TComboBox(this, kBorderInnerHorizontal);
        innerV_ = new TComboBox(this, kBorderInnerVertical);
        innerColor_ = new TComboBox(this, kBorderInnerColor);
        shade_ = new TCheckBox(this, kBorderShade);
    }
    BorderChoice choice;

  protected:
    void SetupWindow() override {
        TDialog::SetupWindow();
        for (TComboBox* list : {outline_, innerH_, innerV_})
            for (const char* name : kLineNames) list->AddString(name);
        outline_->SetSelIndex(int(choice.outline.style));
        innerH_->SetSelIndex(int(choice.innerHorizontal.style));
        innerV_->SetSelIndex(int(choice.innerVertical.style));
        Color inner = choice.innerHorizontal.style != BorderStyle::None
                          ? choice.innerHorizontal.color
                          : choice.innerVertical.color;
        fillColors(outlineColor_, choice.outline.color);
        fillColors(innerColor_, inner);
        shade_->SetCheck(choice.shaded);
    }
    void CmOk() override {
        choice.outline = {BorderStyle(outline_->GetSelIndex()), colorOf(outlineColor_)};
        Color inner = colorOf(innerColor_);
        choice.innerHorizontal = {BorderStyle(innerH_->GetSelIndex()), inner};
        choice.innerVertical = {BorderStyle(innerV_->GetSelIndex()), inner};
        choice.shaded = shade_->GetCheck() == BF_CHECKED;
        TDialog::CmOk();
    }

  private:
    void fillColors(TComboBox* list, Color color) {
        for (const std::string& name : colorNames(palette_)) list->AddString(name);
        int chosen = 0;
        for (size_t i = palette_.size(); i-- > 0;)
            if (palette_[i] == color) chosen = int(i);
        list->SetSelIndex(chosen);
    }
    Color colorOf(TComboBox* list) const {
        int i = list->GetSelIndex();
        return i >= 0 && i < int(palette_.size()) ? palette_[size_t(i)] : kBlack;
    }
    Palette palette_;
    TComboBox *outline_, *outlineColor_, *innerH_, *innerV_, *innerColor_;
    TCheckBox* shade_;
};

}  // namespace

int16_t SSFORMATBORDERDLG(SSHandle hss) {
    if (ResultCode ready = sheetReady(hss); ready != Ok) return ready;
    const Sheet& sheet = *sheetOf(hss);
    RangeRef range = sheet.selection().first();
    const Style& corner = sheet.effectiveStyle(range.first.row, range.first.col);
    BorderChoice start;
    start.outline = corner.borders.top;
    if (range.rows() > 1) start.innerHorizontal = corner.borders.bottom;
    if (range.cols() > 1) start.innerVertical = corner.borders.right;
    start.shaded = corner.shaded;
    ensureDialog(kBorderDialog, borderResource);
    BorderDialog dialog(dialogOwner(), start, sheet.settings().palette);
    if (dialog.Execute() != IDOK) return Cancelled;
    const BorderChoice& c = dialog.choice;
    return SSSETBORDER(hss, int16_t(c.outline.style), int16_t(c.innerHorizontal.style),
                       int16_t(c.innerVertical.style), c.shaded, c.outline.color,
                       c.innerHorizontal.color);
}

}  // namespace engine
