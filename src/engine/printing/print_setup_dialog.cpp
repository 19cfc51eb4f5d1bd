#include "engine/api/sheet_registry.h"
#include "engine/dialogs/dialog_support.h"
#include "engine/model/sheet.h"
#include "engine/printing/print_calls.h"
#include "engine/printing/print_dialog.h"
#include "platform/core/button.h"
#include "platform/core/combo_box.h"
#include "platform/core/dialog.h"
#include "platform/core/list_box.h"
#include "platform/core/print_surface.h"

namespace engine {

using namespace platform;
using namespace engine::dialogs;

namespace {

enum : int {
    kPrinters = 30211,
    kPaper = 30212,
    kOrientationGroup = 30213,
    kPortrait = 30214,
    kLandscape = 30215,
};
constexpr const char* kDefaultPrinter = "Default printer";

DialogResource printSetupResource() {
    DialogResource d;
    d.caption = "Print Setup";
    d.place = {0, 0, 200, 140};
    d.controls = {
        label("&Printer:", 6, 6, 60),
        listBox(kPrinters, 6, 16, 188, 44),
        label("Paper &size:", 6, 66, 50),
        dropList(kPaper, 60, 64, 134),
        group(kOrientationGroup, "Orientation", 6, 82, 188, 32),
        radio(kPortrait, "P&ortrait", 12, 94, 60, true),
        radio(kLandscape, "&Landscape", 90, 94, 70),
    };
    for (auto& c : okCancel(88, 120)) d.controls.push_back(c);
    return d;
}

class PrintSetupDialog : public TDialog {
  public:
    PrintSetupDialog(TWindow* owner, const PageSetup& setup)
        : TDialog(owner, printing::kPrintSetupDialog), setup(setup) {
        printers_ = new TListBox(this, kPrinters);
        paper_ = new TComboBox(this, kPaper);
        auto* box = new TGroupBox(this, kOrientationGroup);
        portrait_ = new TRadioButton(this, kPortrait, box);
        landscape_ = new TRadioButton(this, kLandscape, box);
    }
    PageSetup setup;
    std::string printer;

  protected:
    void SetupWindow() override {
        TDialog::SetupWindow();
        printers_->AddString(kDefaultPrinter);
        if (PrintBackend* backend = currentPrintBackend())
            for (const PrinterInfo& p : backend->printers()) printers_->AddString(p.name);
        int chosen = printing::chosenPrinter().empty() ? 0 : -1;
        for (int i = 1; i < printers_->GetCount() && chosen < 0; ++i)
            if (printers_->GetString(i) == printing::chosenPrinter()) chosen = i;
        printers_->SetSelIndex(chosen < 0 ? 0 : chosen);
        for (const std::string& name : paperNames()) paper_->AddString(name);
        paper_->SetSelIndex(int(setup.paper));
        (setup.orientation == Orientation::Landscape ? landscape_ : portrait_)->Check();
    }
    void CmOk() override {
        int index = printers_->GetSelIndex();
        printer = index <= 0 ? std::string() : printers_->GetString(index);
        if (int p = paper_->GetSelIndex(); p >= 0 && p < int(paperNames().size()))
            setup.paper = Paper(p);
        setup.orientation =
            landscape_->GetCheck() == BF_CHECKED ? Orientation::Landscape : Orientation::Portrait;
        TDialog::CmOk();
    }

  private:
    TListBox* printers_;
    TComboBox* paper_;
    TRadioButton* portrait_;
    TRadioButton* landscape_;
};

}  // namespace

int16_t SSFILEPRINTSETUPDLG(SSHandle hss) {
    if (ResultCode ready = sheetReady(hss); ready != Ok) return ready;
    ensureDialog(printing::kPrintSetupDialog, printSetupResource);
    PrintSetupDialog dialog(dialogOwner(), sheetOf(hss)->pageSetup());
    if (dialog.Execute() != IDOK) return Cancelled;
    Sheet* sheet = sheetOf(hss);
    if (!sheet) return BadHandle;
    printing::chosenPrinter() = dialog.printer;
    sheet->pageSetup() = dialog.setup;
    notifySheetChanged(hss);
    return Ok;
}

}  // namespace engine
