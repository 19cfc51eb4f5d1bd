#pragma once

#include <string>

#include "engine/api/engine_calls.h"
#include "platform/core/dialog.h"

namespace platform {
class TEdit;
}
class SheetShell;

// The period buffer: the four fields as last accepted (in the order of the
// dialog's edits) and the period's texts, "cancel" after a cancelled dialog.
struct PeriodRecord {
    char startDay[255] = "";
    char startMonth[255] = "";
    char endDay[255] = "";
    char endMonth[255] = "";
    char fromText[255] = "";
    char toText[255] = "";
};
extern PeriodRecord dperx;

// The Periodic Statement dialog: the starting and end month and day. OK
// checks them and, when they make a period, fills `dperx`, its texts dated
// in the account's tax `year`.
class D_Period : public platform::TDialog {
  public:
    D_Period(platform::TWindow* parent, int resourceId, std::string year);

  protected:
    void SetupWindow() override;
    void CmOk() override { OK_BNClicked(); }
    void CmCancel() override { Cancel_BNClicked(); }

  private:
    void OK_BNClicked();
    void Cancel_BNClicked();
    void Help_BNClicked();

    platform::TEdit* startDay_;
    platform::TEdit* startMonth_;
    platform::TEdit* endDay_;
    platform::TEdit* endMonth_;
    std::string year_;
};

// The faults of a period as typed, each message in turn; empty when the
// four fields make a period.
std::string VELMPeriodErrors(const std::string& startDay, const std::string& startMonth,
                             const std::string& endDay, const std::string& endMonth);

// Tools | Periodic Statement | Generate: asks for the period, then generates
// the statement unless the dialog was cancelled.
void VELMPeriodicStatement(engine::SSHandle hview, SheetShell& shell);
