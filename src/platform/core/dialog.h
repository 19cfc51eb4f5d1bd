#pragma once

#include <string>
#include <vector>

#include "platform/core/button.h"
#include "platform/core/control.h"
#include "platform/core/resources.h"
#include "platform/core/window.h"

namespace platform {

// A dialog laid out from a dialog resource. Control objects made with the
// dialog as parent and a resource id stand for the resource's controls; the
// others get plain control objects. Controls are created in resource order.
//
// Opening: EvInitDialog runs SetupWindow, whose base copies every bound
// transfer field into its control. OK (id 1) asks CanClose, copies the
// controls back into their fields and closes with IDOK; Cancel (id 2)
// closes with IDCANCEL and copies nothing.
class TDialog : public TWindow {
  public:
    TDialog(TWindow* parent, int resourceId);
    ~TDialog() override;

    int GetResourceId() const { return resourceId_; }
    const DialogResource* Resource() const;

    // Modal: creates, shows and runs a nested message loop until the dialog
    // ends; destroys the window and returns the result (-1 when it could not
    // be created).
    int Execute();
    bool IsModal() const { return modal_; }
    // Modeless: creates the window (shown when the resource says Visible).
    bool Create() override;

    // When CanClose agrees: ends the dialog with `result` (modal) or
    // destroys it (modeless); nothing is transferred.
    void CloseWindow(int result = IDCANCEL) override;
    void EndDialog(int result);
    int GetResult() const { return result_; }

    virtual void EvInitDialog();
    virtual void CmOk();
    virtual void CmCancel();

    void TransferData(TransferDirection direction);

    // The control with that id, or nullptr.
    TWindow* GetDlgItem(int id) const { return ChildWithId(id); }
    // The default push button, or nullptr.
    TWindow* DefaultButton() const;

    // Keyboard, for every key message to the dialog or its controls (it
    // takes them all, so no accelerator of the frame sees them): Tab /
    // Shift+Tab move the focus between visible, enabled tab-stop controls;
    // Enter clicks the focused push button, else the default button (OK when
    // there is none), unless a multi-line edit wanting Enter has the focus;
    // Esc means Cancel (id 2); Alt with a mnemonic chooses that control;
    // arrows move between the radio buttons of a group, choosing them.
    // Other keys go to their control.
    bool PreProcessMsg(const Message& msg) override;
    bool EvNotify(int controlId, Notification code) override;
    void Dispatch(const Message& msg) override;  // Close from the host = Cancel

    // Dialog units to pixels with this dialog's font.
    Rect ToPixels(const Rect& dialogUnits) const;

  protected:
    void SetupWindow() override;  // transfer in
    void AfterCreate() override { EvInitDialog(); }

  private:
    friend class TApplication;
    bool createWindow(bool modal);
    int resourceId_;
    std::vector<TControl*> resourceControls_;  // one per resource control, kept for re-creation
    bool modal_ = false;
    bool ended_ = false;
    int result_ = 0;
};

// Moves the focus to the next (or previous) tab stop of a dialog; an edit
// reached this way has its whole text selected.
void FocusNextTabStop(TWindow& dialog, bool backward);

// The key of a text's mnemonic ("&Help" gives 'H'; "&&" is a plain '&'), or 0.
int MnemonicOf(const std::string& text);

}  // namespace platform
