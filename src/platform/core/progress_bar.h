#pragma once

#include "platform/core/control.h"

namespace platform {

// A bar that fills from 0 to 100 percent as a long piece of work goes on.
class TProgressBar : public TControl {
  public:
    TProgressBar(TWindow* parent, int resourceId);

    // Clamped to 0..100; the host is told when the percentage changes.
    void SetPosition(int percent);
    int GetPosition() const { return position_; }

  private:
    int position_ = 0;
};

}  // namespace platform
