#include "engine/api/engine_calls.h"
#include "engine/api/sheet_registry.h"
#include "engine/dialogs/dialog_calls.h"
#include "engine/dialogs/dialog_ids.h"
#include "engine/dialogs/dialog_support.h"
#include "engine/model/sheet.h"
#include "platform/core/button.h"
#include "platform/core/dialog.h"
#include "platform/core/edit.h"

namespace engine {

using namespace platform;
using namespace engine::dialogs;

namespace {

const char* const kCaption = "Calculation";

DialogResource calculationResource() {
    DialogResource d;
    d.caption = kCaption;
    d.place = {0, 0, 180, 110};
    d.controls = {
        group(kCalcModeGroup, "Recalculation", 6, 4, 168, 26),
        radio(kCalcAutomatic, "&Automatic", 12, 14, 70, true),
        radio(kCalcManual, "&Manual", 96, 14, 60),
        check(kCalcIteration, "&Iteration", 6, 36, 80),
        label("Maximum i&terations:", 6, 54, 80),
        edit(kCalcMaxIterations, 90, 52, 40),
        label("Maximum &change:", 6, 70, 80),
        edit(kCalcMaxChange, 90, 68, 40),
        button(kCalcNow, "Calc &Now", 124, 34, 50),
    };
    for (auto& c : okCancel(62, 90)) d.controls.push_back(c);
    return d;
}

class CalculationDialog : public TDialog {
  public:
    CalculationDialog(TWindow* owner, SSHandle hss, CalcSettings calc)
        : TDialog(owner, kCalculationDialog), calc(calc), hss_(hss) {
        auto* mode = new TGroupBox(this, kCalcModeGroup);
        automatic_ = new TRadioButton(this, kCalcAutomatic, mode);
        manual_ = new TRadioButton(this, kCalcManual, mode);
        iterate_ = new TCheckBox(this, kCalcIteration);
        maxCount_ = new TEdit(this, kCalcMaxIterations, 6);
        maxChange_ = new TEdit(this, kCalcMaxChange, 16);
        onNotify(kCalcNow, Notification::Clicked, [this] { SSCHECKRECALC(hss_); });
    }
    CalcSettings calc;

  protected:
    void SetupWindow() override {
        TDialog::SetupWindow();
        (calc.autoRecalc ? automatic_ : manual_)->Check();
        iterate_->SetCheck(calc.iterate ? BF_CHECKED : BF_UNCHECKED);
        maxCount_->SetText(std::to_string(calc.maxIterations));
        maxChange_->SetText(shortNumber(calc.maxChange));
    }
    void CmOk() override {
        auto count = wholeNumber(maxCount_->GetText(), 1, 32767);
        if (!count)
            return explain(this, kCaption, "Maximum iterations must be a number from 1 to 32767.");
        auto change = decimalNumber(maxChange_->GetText(), 0, 1e300);
        if (!change)
            return explain(this, kCaption, "Maximum change must be a number of 0 or more.");
        calc.autoRecalc = automatic_->GetCheck() == BF_CHECKED;
        calc.iterate = iterate_->GetCheck() == BF_CHECKED;
        calc.maxIterations = *count;
        calc.maxChange = *change;
        TDialog::CmOk();
    }

  private:
    SSHandle hss_;
    TRadioButton* automatic_;
    TRadioButton* manual_;
    TCheckBox* iterate_;
    TEdit* maxCount_;
    TEdit* maxChange_;
};

}  // namespace

int16_t SSCALCULATIONDLG(SSHandle hss) {
    if (ResultCode ready = sheetReady(hss); ready != Ok) return ready;
    ensureDialog(kCalculationDialog, calculationResource);
    CalculationDialog dialog(dialogOwner(), hss, sheetOf(hss)->settings().calc);
    if (dialog.Execute() != IDOK) return Cancelled;
    const CalcSettings& c = dialog.calc;
    if (int16_t r = SSSETITERATION(hss, c.iterate, int16_t(c.maxIterations), c.maxChange); r != Ok)
        return r;
    return SSSETAUTORECALC(hss, c.autoRecalc);
}

}  // namespace engine
