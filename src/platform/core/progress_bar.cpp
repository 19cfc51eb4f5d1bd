#include "platform/core/progress_bar.h"

#include <algorithm>

namespace platform {

TProgressBar::TProgressBar(TWindow* parent, int resourceId)
    : TControl(parent, resourceId, WindowKind::ProgressBar) {}

void TProgressBar::SetPosition(int percent) {
    percent = std::clamp(percent, 0, 100);
    if (percent == position_) return;
    position_ = percent;
    changed(WindowChange::Content);
}

}  // namespace platform
