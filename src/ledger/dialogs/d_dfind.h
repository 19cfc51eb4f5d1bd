#pragma once

#include "platform/core/dialog.h"

namespace platform {
class TComboBox;
class TListBox;
class TStatic;
}  // namespace platform

// The Find Directory dialog. It moves the process's current directory with
// single clicks: a [folder] enters it, [..] goes one level up, a drive
// ([-/-] the root, [-~-] the home folder) goes there. OK stores the current
// directory in Setup/TempDir, Cancel stores "error" there.
class D_DFind : public platform::TDialog {
  public:
    explicit D_DFind(platform::TWindow* parent);

  protected:
    void SetupWindow() override;

  private:
    void Update();
    void DriveSelect();
    void ChangeDirectory();
    void BNClickedOK();
    void BNClickedCancel();
    void BNClickedHelp();
    void CmOk() override { BNClickedOK(); }
    void CmCancel() override { BNClickedCancel(); }

    platform::TComboBox* drives_;
    platform::TListBox* directories_;
    platform::TStatic* current_;
};
