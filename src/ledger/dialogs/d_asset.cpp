#include "ledger/dialogs/d_asset.h"

#include <cstdio>
#include <cstdlib>

#include "ledger/velm_business_use.h"
#include "platform/core/edit.h"
#include "platform/core/prompts.h"
#include "resources/velm_resources.h"

using namespace platform;

namespace {

std::string amountText(double v, const char* format) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, v);
    return buffer;
}

std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

}  // namespace

AssetChoice VELMAssetChoiceOf(const Asset& a) {
    AssetChoice c;
    c.code = a.code;
    c.businessUse = amountText(a.businessUse, "%.2f");
    c.section179 = amountText(a.section179, "%.2f");
    if (a.disposed) c.disposed = VELMDateText(*a.disposed);
    return c;
}

std::optional<std::string> VELMCheckAssetChoice(const AssetChoice& c, const Asset& a) {
    if (!VELMRecoveryClassOf(trimmed(c.code)))
        return "'" + c.code +
               "' is not a class of the register.  Use a=3yr, a=5yr, a=7yr, a=10yr, a=15yr, "
               "a=20yr, a=28yr, a=32yr, a=39yr, a=50yr, a=list or a=misc.";
    const std::string use = trimmed(c.businessUse);
    if (!VELMIsPlainDecimal(use) || std::atof(use.c_str()) > 100)
        return "'" + c.businessUse + "' is not a business-use percent from 0 to 100.";
    const std::string expensed = trimmed(c.section179);
    if (!VELMIsPlainDecimal(expensed))
        return "'" + c.section179 + "' is not an amount for the section 179 expense (0 for none).";
    if (std::atof(expensed.c_str()) > a.cost)
        return "The section 179 expense (" + expensed + ") is more than the asset's cost (" +
               amountText(a.cost, "%.2f") + ").";
    const std::string disposed = trimmed(c.disposed);
    if (!disposed.empty()) {
        auto date = VELMParseLedgerDate(disposed);
        if (!date) return "'" + c.disposed + "' is not a date (month/day/year).";
        if (date->year < a.placed.year ||
            (date->year == a.placed.year &&
             (date->month < a.placed.month ||
              (date->month == a.placed.month && date->day < a.placed.day))))
            return "The asset can not be disposed of (" + disposed +
                   ") before it was placed in service (" + VELMDateText(a.placed) + ").";
    }
    return std::nullopt;
}

D_Asset::D_Asset(TWindow* parent, AssetChoice& choice, const Asset& asset)
    : TDialog(parent, velm::kAssetDialog), choice_(choice), typed_(choice), asset_(asset) {
    (new TEdit(this, 3402, 15))->BindTransfer(&typed_.code);
    (new TEdit(this, 3404, 15))->BindTransfer(&typed_.businessUse);
    (new TEdit(this, 3406, 20))->BindTransfer(&typed_.section179);
    (new TEdit(this, 3408, 20))->BindTransfer(&typed_.disposed);
    onNotify(998, Notification::Clicked, [this] {
        MessageBox(this,
                   "Change the asset's recovery class, the percent it is used for business "
                   "(listed property used 50 % or less is depreciated straight line), the part of "
                   "its cost to expense under section 179 in the year it was placed in service "
                   "(up to the year's limit), or the day it was sold or disposed of (no "
                   "depreciation after that year).  OK generates the register again.   :)",
                   "Quick Help", MessageBoxButtons::Ok);
    });
}

void D_Asset::SetupWindow() {
    TDialog::SetupWindow();
    if (TWindow* shown = GetDlgItem(3410))
        shown->SetText(VELMDateText(asset_.placed) + "  " + asset_.description + "  (cost " +
                       amountText(asset_.cost, "%.2f") + ")");
}

void D_Asset::CmOk() {
    TransferData(TransferDirection::GetData);
    if (auto problem = VELMCheckAssetChoice(typed_, asset_)) {
        MessageBox(this, *problem, "Change Asset", MessageBoxButtons::Ok, MessageBoxIcon::Warning);
        return;
    }
    TDialog::CmOk();
    choice_ = typed_;
    choice_.code = trimmed(choice_.code);
}
