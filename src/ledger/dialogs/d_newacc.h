#pragma once

#include <string>

#include "platform/core/dialog.h"

namespace platform {
class TEdit;
}

// The New Account Data dialog: proposes a directory and tax year (the
// proposals follow the tax year until the user edits them), and on OK
// checks them and keeps them for the caller; it writes no setting.
class D_NewAcc : public platform::TDialog {
  public:
    explicit D_NewAcc(platform::TWindow* parent);

    // What OK accepted: the directory (made absolute), the tax year and the
    // account name.
    const std::string& directory() const { return chosenDir_; }
    const std::string& year() const { return chosenYear_; }
    const std::string& accountName() const { return chosenName_; }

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
    // The directory and name proposed for `year`; a field still holding the
    // last proposal takes the new one.
    void propose(const std::string& year);

    platform::TEdit* name_;
    platform::TEdit* directory_;
    platform::TEdit* year_;
    std::string proposalBase_;  // the folder the proposed directory lies in
    std::string proposedDir_, proposedName_;
    std::string chosenDir_, chosenYear_, chosenName_;
};
