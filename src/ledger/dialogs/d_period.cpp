#include "ledger/dialogs/d_period.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "ledger/sheet_shell.h"
#include "ledger/velm_settings.h"
#include "ledger/velm_statement.h"
#include "ledger/velm_tally.h"
#include "platform/core/edit.h"
#include "platform/core/prompts.h"
#include "resources/velm_resources.h"

using namespace platform;

PeriodRecord dperx;

namespace {

// The first line of an edit, at most 24 characters.
std::string firstLine(const TEdit* edit) {
    const std::string text = edit->GetText();
    return text.substr(0, std::min<std::size_t>(text.find_first_of("\r\n"), 24));
}

int decimal(const std::string& text) {
    return static_cast<std::int16_t>(std::atoi(text.c_str()));
}

void copyField(char (&field)[255], const std::string& text) {
    std::strncpy(field, text.c_str(), sizeof field - 1);
    field[sizeof field - 1] = '\0';
}

}  // namespace

std::string VELMPeriodErrors(const std::string& startDay, const std::string& startMonth,
                             const std::string& endDay, const std::string& endMonth) {
    const int sd = decimal(startDay), sm = decimal(startMonth);
    const int ed = decimal(endDay), em = decimal(endMonth);
    std::string errors;
    if (sd < 1 || sd > 31) errors += "Starting day contains a bad value.  ";
    if (ed < 1 || ed > 31) errors += "End day contains a bad value.  ";
    if (sm < 1 || sm > 12) errors += "Starting month contains a bad value.  ";
    if (em < 1 || em > 12) errors += "End month contains a bad value.  ";
    if (em < sm) errors += "Starting month is greater than end month.  ";
    if (sm == em && sd > ed) errors += "Starting day greater than end day, within same month.  ";
    return errors;
}

D_Period::D_Period(TWindow* parent, int resourceId, std::string year)
    : TDialog(parent, resourceId), year_(std::move(year)) {
    startDay_ = new TEdit(this, 3106, sizeof PeriodRecord::startDay - 1);
    startMonth_ = new TEdit(this, 3104, sizeof PeriodRecord::startDay - 1);
    endDay_ = new TEdit(this, 3112, sizeof PeriodRecord::startDay - 1);
    endMonth_ = new TEdit(this, 3110, sizeof PeriodRecord::startDay - 1);
    onNotify(998, Notification::Clicked, [this] { Help_BNClicked(); });
}

void D_Period::SetupWindow() {
    TDialog::SetupWindow();
    startDay_->SetText(dperx.startDay);
    startMonth_->SetText(dperx.startMonth);
    endDay_->SetText(dperx.endDay);
    endMonth_->SetText(dperx.endMonth);
}

void D_Period::OK_BNClicked() {
    const std::string startDay = firstLine(startDay_), startMonth = firstLine(startMonth_);
    const std::string endDay = firstLine(endDay_), endMonth = firstLine(endMonth_);
    std::string errors = VELMPeriodErrors(startDay, startMonth, endDay, endMonth);
    if (!errors.empty()) {
        MessageBox(this, errors + "These errors need to be fixed before exiting.  ",
                   "Period Errors", MessageBoxButtons::Ok, MessageBoxIcon::Error);
        return;
    }
    const std::string from = startMonth + "/" + startDay + "/" + year_;
    const std::string to = endMonth + "/" + endDay + "/" + year_;
    copyField(dperx.fromText, from);
    copyField(dperx.toText, to);
    copyField(dperx.startDay, startDay_->GetText());
    copyField(dperx.startMonth, startMonth_->GetText());
    copyField(dperx.endDay, endDay_->GetText());
    copyField(dperx.endMonth, endMonth_->GetText());
    EndDialog(IDOK);
}

void D_Period::Cancel_BNClicked() {
    copyField(dperx.fromText, "cancel");
    copyField(dperx.toText, "cancel");
    EndDialog(IDCANCEL);
}

void D_Period::Help_BNClicked() {
    MessageBox(this,
               "The year is already set by the choices you have made in the application.  All "
               "that is needed are the month and day.  Usually quarters are on the 15th of a "
               "month.  However for rough guessing:  First quarter = January 15.  Second quarter = "
               "April 15.  Third quarter = June 15.  Fourth quarter = September 15.  Check with "
               "the IRS for more accurate dates.   :)",
               "Quick Help", MessageBoxButtons::Ok);
}

void VELMPeriodicStatement(engine::SSHandle hview, SheetShell& shell) {
    const ledger::Account account = VELMReadAccount();
    int result = 0;
    {
        D_Period dialog(shell.owner(), velm::kPeriodDialog, account.year.value_or("unknown"));
        result = dialog.Execute();
    }
    if (result != IDOK) return;
    StatementPeriod period;
    period.startDay = decimal(dperx.startDay);
    period.startMonth = decimal(dperx.startMonth);
    period.endDay = decimal(dperx.endDay);
    period.endMonth = decimal(dperx.endMonth);
    period.fromText = dperx.fromText;
    period.toText = dperx.toText;
    VELMDebitStatement(hview, shell, account, VELMCurrentTallyRates(), &period);
}
