#pragma once

#include "platform/qt/view.h"

namespace platform::qt {

// Views of the standard controls (edit, list box, combo box, buttons, check
// boxes, radio buttons, group boxes, static texts, progress bars); nullptr
// for other kinds.
View* makeControlView(const TWindow& window, QWidget* parent);

}  // namespace platform::qt
