#pragma once

#include "platform/core/dialog.h"

namespace platform {
class TEdit;
}

// The New Account Data dialog: proposes a directory and tax year, and on OK
// checks them and writes Setup/YearDir (made absolute), Setup/Year and
// Setup/AccName.
class D_NewAcc : public platform::TDialog {
  public:
    explicit D_NewAcc(platform::TWindow* parent);

  protected:
    void SetupWindow() override;
    void CmOk() override { OK_BNClicked(); }

  private:
    void JResetDlgEditors();
    void OK_BNClicked();
    void BNClickedNewBrowse();
    void BNClickedNAReset() { JResetDlgEditors(); }
    void Help_BNClicked();
    void refuse(const std::string& text, platform::TEdit* field);

    platform::TEdit* name_;
    platform::TEdit* directory_;
    platform::TEdit* year_;
};
