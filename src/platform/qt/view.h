#pragma once

#include <QWidget>

#include "platform/core/window.h"

namespace platform::qt {

// The desktop presentation of one platform window. The widget shows the
// window's state; what the user does on it is posted to the core as messages.
class View {
  public:
    virtual ~View() = default;
    virtual QWidget* widget() = 0;
    // Where the views of child windows go (a frame: its client area).
    virtual QWidget* childParent() { return widget(); }
    // Shows what changed that is particular to the window's kind.
    virtual void sync(const TWindow& window, WindowChange what) {}
};

// The platform window a widget presents (0 for widgets of no view).
WindowHandle viewHandle(const QWidget* widget);
void setViewHandle(QWidget* widget, WindowHandle handle);

// The platform window of the nearest view at or above a widget, stopping
// at windows that are no views (message boxes, menus, the help window).
WindowHandle owningViewHandle(const QObject* object);

// Posts a message of the user's input on a window.
void postInput(MsgType type, WindowHandle target, int item = -1, std::vector<long> args = {});

// Byte offsets of a platform text and character positions of its Qt text
// (multi-line texts drop the "\r" of "\r\n" in Qt).
int qtPosition(const std::string& text, int bytePos, bool dropReturns);
int bytePosition(const std::string& text, int qtPos, bool dropReturns);

}  // namespace platform::qt
