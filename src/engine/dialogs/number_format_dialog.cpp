/*
 * Lets the user pick or type a number format code for the selection, with a live sample. The list
 * and the edit work as a pair: choosing an entry copies its code into the edit, and the edit's
 * text is what the sample shows and CmOk compiles. A code that compiles is left in the public
 * `code`, which the call hands to SSFORMATCUSTOM after IDOK.
 */
#include "engine/api/engine_calls.h"
#include "engine/api/sheet_registry.h"
#include "engine/dialogs/dialog_calls.h"
#include "engine/dialogs/dialog_ids.h"
#include "engine/dialogs/dialog_support.h"
#include "engine/format/builtin_formats.h"
#include "engine/format/number_format.h"
#include "engine/model/sheet.h"
#include "platform/core/dialog.h"
#include "platform/core/edit.h"
#include "platform/core/list_box.h"
#include "platform/core/static_text.h"

namespace engine {

using namespace platform;
using namespace engine::dialogs;

namespace {

const char* const kCaption = "Number Format";

DialogResource numberFormatResource() {
    DialogResource d;
    d.caption = kCaption;
    d.place = {0, 0, 190, 150};
    d.controls = {
        label("&Formats:", 6, 4, 80),
        listBox(kNumberFormatList, 6, 14, 178, 72),
        label("&Code:", 6, 94, 30),
        edit(kNumberFormatCode, 40, 92, 144),
        label("Sample:", 6, 112, 30),
        ControlResource::of(ControlKind::Static, kNumberFormatSample, "", {40, 112, 144, 8}),
    };
    for (auto& c : okCancel(78, 130)) d.controls.push_back(c);
    return d;
}

class NumberFormatDialog : public TDialog {
  public:
    // In the initialiser the parameter `code` is moved into the member of the same name, so the
    // parameter is empty in the body.
    NumberFormatDialog(TWindow* owner, std::string code, std::optional<double> sample)
        : TDialog(owner, kNumberFormatDialog), code(std::move(code)), sample_(sample) {
        list_ = new TListBox(this, kNumberFormatList);
        edit_ = new TEdit(this, kNumberFormatCode, 255);
        shown_ = new TStatic(this, kNumberFormatSample);
        onNotify(kNumberFormatList, Notification::SelChange, [this] {
            // With no entry selected the typed code stays. The sample is refreshed here as well,
            // so it is right whether or not SetText raises a Change notification.
            if (list_->GetSelIndex() >= 0) edit_->SetText(list_->GetSelString());
            showSample();
        });
        onNotify(kNumberFormatCode, Notification::Change, [this] { showSample(); });
    }
    std::string code;

  protected:
    void SetupWindow() override {
        TDialog::SetupWindow();
        for (std::string_view c : builtinFormatCodes()) list_->AddString(std::string(c));
        // A cell without a format code starts from the general format rather than an empty edit.
        std::string start = code.empty() ? std::string(kFormatGeneral) : code;
        edit_->SetText(start);
        // A custom code matches no entry, so the list stays unselected and the code appears in the
        // edit alone.
        for (int i = 0; i < list_->GetCount(); ++i)
            if (list_->GetString(i) == start) list_->SetSelIndex(i);
        showSample();
    }
    void CmOk() override {
        std::string error;
        // `error` receives the reason from the compiler, which is shown while the dialog stays
        // open.
        if (!NumberFormat::compile(edit_->GetText(), &error))
            return explain(this, kCaption, "This format code cannot be used: " + error);
        code = edit_->GetText();
        TDialog::CmOk();
    }

  private:
    void showSample() {
        // Runs on each change of the edit, so half-typed codes are normal here and give a note
        // instead of a message box.
        auto format = NumberFormat::compile(edit_->GetText());
        if (!format) return shown_->SetText("(not a format)");
        shown_->SetText(format->formatNumber(sample_.value_or(1234.5)).text);
    }
    // The active cell's number, or empty when the cell holds none; the sample then uses 1234.5.
    std::optional<double> sample_;
    TListBox* list_;
    TEdit* edit_;
    TStatic* shown_;
};

}  // namespace

int16_t SSFORMATNUMBERDLG(SSHandle hss) {
    if (ResultCode ready = sheetReady(hss); ready != Ok) return ready;
    const Sheet& sheet = *sheetOf(hss);
    CellRef active = sheet.selection().active();
    Value value = sheet.value(active.row, active.col);
    std::optional<double> sample;
    if (value.isNumber()) sample = value.asNumber();
    ensureDialog(kNumberFormatDialog, numberFormatResource);
    NumberFormatDialog dialog(dialogOwner(),
                              sheet.effectiveStyle(active.row, active.col).numberFormat, sample);
    if (dialog.Execute() != IDOK) return Cancelled;
    return SSFORMATCUSTOM(hss, dialog.code.c_str());
}

}  // namespace engine
