#pragma once

#include <cstdint>
#include <string>

#include "platform/core/dialog.h"

namespace platform {

// A long piece of work the user can follow and stop. A dialog (from a
// resource with a static text, a TProgressBar and a Cancel button, id 2)
// says what is being done and how far it has come; Cancel or Escape asks
// the work to stop. It comes up only once the work has gone on for
// kShowAfterMs by the host's clock, so quick work shows nothing; its owner
// is disabled while it is up. The work calls Advance now and then, which
// takes the user's input meant for the dialog; other input waits until the
// work is done.
class TProgressDialog : public TDialog {
  public:
    static constexpr std::int64_t kShowAfterMs = 1000;

    // The work starts now (its clock too); an Escape pressed before does not
    // count.
    TProgressDialog(TWindow* parent, int resourceId, int textId, int barId);
    ~TProgressDialog() override;
    TProgressDialog(const TProgressDialog&) = delete;
    TProgressDialog& operator=(const TProgressDialog&) = delete;

    // What is being done and how far the work has come (0 to 1). False once
    // the user has asked to stop, and at every call after.
    bool Advance(const std::string& text, double done);
    // Whether the user may stop the work now; when not, Cancel is grayed
    // and Escape does nothing (work that must not be left half done).
    void SetStoppable(bool stoppable);
    bool StopAsked() const { return stopAsked_; }

  protected:
    void EvInitDialog() override;
    // Asks the work to stop; the dialog stays up until the work has ended.
    void CmCancel() override;

  private:
    void open();
    void show(const std::string& text, double done);

    int textId_;
    int barId_;
    std::int64_t start_;
    bool stoppable_ = true;
    bool stopAsked_ = false;
    WindowHandle disabledOwner_ = 0;
    WindowHandle focusBefore_ = 0;
};

}  // namespace platform
