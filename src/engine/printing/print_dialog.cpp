#include "engine/printing/print_dialog.h"

#include "engine/dialogs/dialog_support.h"
#include "platform/core/button.h"
#include "platform/core/dialog.h"
#include "platform/core/edit.h"
#include "platform/core/print_surface.h"
#include "platform/core/prompts.h"
#include "platform/core/static_text.h"

namespace engine::printing {

using namespace platform;
using namespace engine::dialogs;

namespace {

enum : int {
    kPrinterText = 30201,
    kCopies = 30202,
    kRangeGroup = 30203,
    kAllPages = 30204,
    kSomePages = 30205,
    kFromPage = 30206,
    kToPage = 30207,
    kToFile = 30208,
};
constexpr int kMaxCopies = 999;
const char* const kCaption = "Print";

DialogResource printDialogResource() {
    DialogResource d;
    d.caption = kCaption;
    d.place = {0, 0, 200, 126};
    d.controls = {
        label("Printer:", 6, 8, 34),
        ControlResource::of(ControlKind::Static, kPrinterText, "", {42, 8, 152, 8}),
        label("&Copies:", 6, 24, 34),
        edit(kCopies, 42, 22, 30),
        group(kRangeGroup, "Print range", 6, 40, 188, 46),
        radio(kAllPages, "&All", 12, 52, 60, true),
        radio(kSomePages, "Pa&ges", 12, 68, 40),
        label("&From:", 56, 70, 22),
        edit(kFromPage, 80, 68, 30),
        label("&To:", 116, 70, 14),
        edit(kToPage, 132, 68, 30),
        check(kToFile, "Print to fi&le", 6, 90, 90),
    };
    for (auto& c : okCancel(88, 106)) d.controls.push_back(c);
    return d;
}

std::string printerText() {
    if (std::string folder = printFolder(); !folder.empty()) return "PDF files in " + folder;
    if (!chosenPrinter().empty()) return chosenPrinter();
    PrintBackend* backend = currentPrintBackend();
    if (!backend) return "No printer";
    for (const PrinterInfo& p : backend->printers())
        if (p.isDefault) return p.name;
    return "Default printer";
}

class PrintDialog : public TDialog {
  public:
    PrintDialog(TWindow* owner, int pageCount)
        : TDialog(owner, kPrintDialog), pageCount_(pageCount) {
        printer_ = new TStatic(this, kPrinterText);
        copies_ = new TEdit(this, kCopies, 4);
        auto* range = new TGroupBox(this, kRangeGroup);
        all_ = new TRadioButton(this, kAllPages, range);
        some_ = new TRadioButton(this, kSomePages, range);
        from_ = new TEdit(this, kFromPage, 6);
        to_ = new TEdit(this, kToPage, 6);
        toFile_ = new TCheckBox(this, kToFile);
    }
    PrintRequest request;
    bool toFile = false;

  protected:
    void SetupWindow() override {
        TDialog::SetupWindow();
        printer_->SetText(printerText());
        copies_->SetText("1");
        all_->Check();
        from_->SetText("1");
        to_->SetText(std::to_string(std::max(1, pageCount_)));
    }
    void CmOk() override {
        auto copies = wholeNumber(copies_->GetText(), 1, kMaxCopies);
        if (!copies) return explain(this, kCaption, "Copies must be a number from 1 to 999.");
        request = PrintRequest{};
        request.copies = *copies;
        if (some_->GetCheck() == BF_CHECKED) {
            auto from = wholeNumber(from_->GetText(), 1, 32767);
            auto to = wholeNumber(to_->GetText(), 1, 32767);
            if (!from || !to || *from > *to)
                return explain(this, kCaption,
                               "Enter the first and last page to print, such as 1 and 3.");
            if (*from > pageCount_)
                return explain(this, kCaption,
                               pageCount_ == 1 ? std::string("The sheet prints on 1 page.")
                                               : "The sheet prints on " +
                                                     std::to_string(pageCount_) + " pages.");
            request.fromPage = *from;
            request.toPage = *to;
        }
        toFile = toFile_->GetCheck() == BF_CHECKED;
        TDialog::CmOk();
    }

  private:
    int pageCount_;
    TStatic* printer_;
    TEdit* copies_;
    TRadioButton* all_;
    TRadioButton* some_;
    TEdit* from_;
    TEdit* to_;
    TCheckBox* toFile_;
};

}  // namespace

std::optional<PrintRequest> askPrintRequest(TWindow* owner, int pageCount) {
    ensureDialog(kPrintDialog, printDialogResource);
    PrintDialog dialog(owner, pageCount);
    if (dialog.Execute() != IDOK) return std::nullopt;
    PrintRequest request = dialog.request;
    if (dialog.toFile) {
        TOpenSaveData data;
        data.Flags = ofn::OverwritePrompt | ofn::HideReadOnly | ofn::PathMustExist;
        data.Filter = "PDF files (*.pdf)|*.pdf|";
        data.DefExt = "pdf";
        TFileSaveDialog save(owner, data, "Print to File");
        if (save.Execute() != IDOK || data.FileName.empty()) return std::nullopt;
        request.pdfPath = data.FileName;
    }
    return request;
}

}  // namespace engine::printing
