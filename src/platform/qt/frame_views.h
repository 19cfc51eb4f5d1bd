#pragma once

#include "platform/core/dialog.h"
#include "platform/core/frame.h"
#include "platform/qt/view.h"

namespace platform::qt {

// A frame: a top-level window with the menu bar above its client area,
// where the tool bar, the status bar and the client window are placed.
View* makeFrameView(const TFrameWindow& frame);
// A dialog: a top-level dialog window over its owner, or embedded in its
// parent when it is a child (a frame's client).
View* makeDialogView(const TDialog& dialog, QWidget* parent, bool embedded);
View* makeToolBarView(const TControlBar& bar, QWidget* parent);
View* makeStatusBarView(const TStatusBar& bar, QWidget* parent);
// A window of no particular kind.
View* makePlainView(QWidget* parent);

}  // namespace platform::qt
