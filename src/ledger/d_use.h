#pragma once

#include "platform/core/dialog.h"

namespace platform {
class TEdit;
class TRadioButton;
}  // namespace platform

// The Partial Business Use dialog over the record dPBUx: opening shows the
// record, OK checks every value and copies the fields back, Cancel leaves it.
class D_Use : public platform::TDialog {
  public:
    explicit D_Use(platform::TWindow* parent);

  protected:
    void CmOk() override;

  private:
    void Help_BNClicked();
    platform::TEdit* allOthers_;
    platform::TEdit* office_;
    platform::TEdit* telePercent_;
    platform::TEdit* teleSubtract_;
    platform::TEdit* utilities_;
    platform::TEdit* vehicle_;
};
