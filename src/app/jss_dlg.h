#pragma once

#include "platform/core/dialog.h"
#include "platform/core/font.h"

// The frame's client: the sheet view, the edit bar, the engine's edit line
// and the two marquees (dialog resource 105).
class JssDlg : public platform::TDialog {
  public:
    JssDlg(platform::TWindow* parent, int resourceId);
    ~JssDlg() override;

    void EvInitDialog() override;
    bool PreProcessMsg(const platform::Message& msg) override {
        return TDialog::PreProcessMsg(msg);
    }

    platform::LogFont editBarFont;  // "MS Sans Serif", 12 pixels
    platform::LogFont workingFont;
    platform::Font hEditBarFont;

  private:
    void viewKeyDown(const platform::VbxEvent& event);
    void endOfCellEdit();
    // Whether the view's active cell refuses the user's changes.
    bool activeCellLocked();
};

// Says why an entry into a locked cell was refused: the statement or
// business-use sheet is made by its own command, or Lock Enable is on.
void JRefuseLockedEntry(platform::TWindow* owner);
