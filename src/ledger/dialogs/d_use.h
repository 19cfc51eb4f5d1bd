#pragma once

#include <optional>
#include <string>

#include "platform/core/dialog.h"

namespace platform {
class TEdit;
class TRadioButton;
}  // namespace platform

// The Partial Business Use dialog over the record dPBUx: opening shows the
// record, OK checks every value and copies the fields back, Cancel leaves it.
// The account's mileage log, when it has trips, is offered for the vehicle:
// its figure shown, "From the mileage log" puts its business share into the
// vehicle's percent.
struct MileageOffer {
    std::string share;  // "54.31"
    std::string text;   // what the dialog shows of the log
};
class D_Use : public platform::TDialog {
  public:
    explicit D_Use(platform::TWindow* parent, std::optional<MileageOffer> mileage = std::nullopt);

  protected:
    void SetupWindow() override;
    void CmOk() override;

  private:
    void Help_BNClicked();
    void FromMileageLog_BNClicked();
    std::optional<MileageOffer> mileage_;
    platform::TEdit* allOthers_;
    platform::TEdit* office_;
    platform::TEdit* telePercent_;
    platform::TEdit* teleSubtract_;
    platform::TEdit* utilities_;
    platform::TEdit* vehicle_;
};
