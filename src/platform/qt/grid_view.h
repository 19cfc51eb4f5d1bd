#pragma once

#include "platform/core/grid_presentation.h"
#include "platform/qt/view.h"

namespace platform::qt {

// Views of library controls whose model is a grid (a sheet view) or an edit
// line; nullptr for other controls.
View* makeGridView(const TVbxControl& control, QWidget* parent);
View* makeEditLineView(const TVbxControl& control, QWidget* parent);

}  // namespace platform::qt
