#pragma once

#include <functional>
#include <string>

#include "platform/core/library_control.h"
#include "platform/qt/view.h"

namespace platform::qt {

// Desktop views of control-library classes, by class name. A class without
// a view of its own (until its widget is written) gets a plain panel that
// reports clicks.
using LibraryViewFactory = std::function<View*(const TVbxControl& control, QWidget* parent)>;

void registerLibraryView(const std::string& className, LibraryViewFactory factory);
View* makeLibraryView(const TVbxControl& control, QWidget* parent);

}  // namespace platform::qt
