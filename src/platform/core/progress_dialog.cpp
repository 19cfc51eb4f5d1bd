#include "platform/core/progress_dialog.h"

#include "platform/core/application.h"
#include "platform/core/host.h"
#include "platform/core/key_state.h"
#include "platform/core/progress_bar.h"
#include "platform/core/virtual_keys.h"

namespace platform {

TProgressDialog::TProgressDialog(TWindow* parent, int resourceId, int textId, int barId)
    : TDialog(parent, resourceId),
      textId_(textId),
      barId_(barId),
      start_(currentHost().milliseconds()) {
    // An Escape pressed before the work began does not stop it.
    keyState().asyncKeyState(vk::Escape);
}

TProgressDialog::~TProgressDialog() {
    if (TWindow* owner = WindowFromHandle(disabledOwner_)) owner->EnableWindow(true);
    if (!IsWindow()) return;
    Destroy();
    // The window that had the focus gets it back.
    if (TWindow* back = WindowFromHandle(focusBefore_); back && !GetFocus()) back->SetFocus();
}

bool TProgressDialog::Advance(const std::string& text, double done) {
    if (stopAsked_) return false;
    // Also lets the host post what the user did meanwhile.
    const bool escape = (GetAsyncKeyState(vk::Escape) & 1) != 0;
    if (escape && stoppable_) stopAsked_ = true;
    if (stopAsked_) return false;
    if (!IsWindow() && currentHost().milliseconds() - start_ >= kShowAfterMs) open();
    if (IsWindow()) {
        show(text, done);
        if (TApplication* app = GetApplicationObject()) app->DispatchInputFor(*this);
    }
    return !stopAsked_;
}

void TProgressDialog::SetStoppable(bool stoppable) {
    stoppable_ = stoppable;
    if (TWindow* cancel = GetDlgItem(IDCANCEL)) cancel->EnableWindow(stoppable);
}

void TProgressDialog::EvInitDialog() {
    TDialog::EvInitDialog();
    if (TWindow* cancel = GetDlgItem(IDCANCEL)) cancel->EnableWindow(stoppable_);
}

void TProgressDialog::CmCancel() {
    if (stoppable_) stopAsked_ = true;
}

void TProgressDialog::open() {
    if (TWindow* focus = GetFocus()) focusBefore_ = focus->GetHandle();
    if (!Create()) return;
    TWindow* owner = Parent();
    while (owner && owner->HasStyle(style::Child) && owner->Parent()) owner = owner->Parent();
    if (owner && owner->IsWindow() && owner->IsWindowEnabled()) {
        disabledOwner_ = owner->GetHandle();
        owner->EnableWindow(false);
    }
    Show(true);
}

void TProgressDialog::show(const std::string& text, double done) {
    if (TWindow* label = GetDlgItem(textId_); label && label->GetText() != text)
        label->SetText(text);
    if (auto* bar = dynamic_cast<TProgressBar*>(GetDlgItem(barId_)))
        bar->SetPosition(int(done * 100.0 + 0.5));
}

}  // namespace platform
