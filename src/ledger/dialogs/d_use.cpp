#include "ledger/dialogs/d_use.h"

#include <cstring>

#include "ledger/velm_business_use.h"
#include "platform/core/edit.h"
#include "platform/core/prompts.h"
#include "resources/velm_resources.h"

using namespace platform;

namespace {

TEdit* boundEdit(TDialog* dialog, int id, char (&field)[255]) {
    auto* edit = new TEdit(dialog, id, sizeof field - 1);
    edit->BindTransfer(field, sizeof field);
    return edit;
}

void copyText(char (&field)[255], const std::string& text) {
    std::strncpy(field, text.c_str(), sizeof field - 1);
    field[sizeof field - 1] = '\0';
}

}  // namespace

D_Use::D_Use(TWindow* parent, std::optional<MileageOffer> mileage)
    : TDialog(parent, velm::kBusinessUseDialog), mileage_(std::move(mileage)) {
    allOthers_ = boundEdit(this, 3218, dPBUx.allOthers);
    office_ = boundEdit(this, 3204, dPBUx.office);
    telePercent_ = boundEdit(this, 3210, dPBUx.telePercent);
    teleSubtract_ = boundEdit(this, 3214, dPBUx.teleSubtract);
    utilities_ = boundEdit(this, 3216, dPBUx.utilities);
    vehicle_ = boundEdit(this, 3202, dPBUx.vehicle);
    auto* group = new TGroupBox(this, 3206);
    (new TRadioButton(this, 3208, group))->BindTransfer(&dPBUx.percentChosen);
    (new TRadioButton(this, 3212, group))->BindTransfer(&dPBUx.subtractChosen);
    onNotify(998, Notification::Clicked, [this] { Help_BNClicked(); });
    onNotify(3220, Notification::Clicked, [this] { FromMileageLog_BNClicked(); });
}

void D_Use::SetupWindow() {
    TDialog::SetupWindow();
    if (TWindow* shown = GetDlgItem(3222))
        shown->SetText(mileage_ ? mileage_->text : "Mileage log: no trips");
}

void D_Use::FromMileageLog_BNClicked() {
    if (!mileage_) {
        MessageBox(this,
                   "The account's mileage log holds no trips to take the vehicle's business use "
                   "from (Tools | Mileage | Open Log).",
                   "Partial Business Use", MessageBoxButtons::Ok, MessageBoxIcon::Information);
        return;
    }
    vehicle_->SetText(mileage_->share);
}

void D_Use::CmOk() {
    BusinessUseRecord typed;
    copyText(typed.allOthers, allOthers_->GetText());
    copyText(typed.office, office_->GetText());
    copyText(typed.telePercent, telePercent_->GetText());
    copyText(typed.teleSubtract, teleSubtract_->GetText());
    copyText(typed.utilities, utilities_->GetText());
    copyText(typed.vehicle, vehicle_->GetText());
    if (auto problem = VELMCheckBusinessUse(typed)) {
        MessageBox(this, *problem, "Partial Business Use", MessageBoxButtons::Ok,
                   MessageBoxIcon::Warning);
        return;
    }
    TDialog::CmOk();
}

void D_Use::Help_BNClicked() {
    MessageBox(this,
               "If you partially use business property, you should fill out this dialog box.  "
               "It's for adjusting debits.  You may wish to bypass an option and write your own "
               "formulas.  To bypass an option, use the word 'void' rather than a percent (or "
               "number).  Otherwise, your entries will adjusted when you choose the Recalculate "
               "command or prior to producing statements.   :)",
               "Quick Help", MessageBoxButtons::Ok);
}
