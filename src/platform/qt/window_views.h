#pragma once

#include <QPointer>
#include <QWidget>
#include <map>

#include "platform/qt/view.h"

namespace platform::qt {

// Every platform window's view, kept in step with the core's state: made
// when the window is created, changed with it, deleted with it.
class WindowViews {
  public:
    ~WindowViews();

    void created(const TWindow& window);
    void changed(const TWindow& window, WindowChange what);
    void destroyed(const TWindow& window);

    View* view(WindowHandle handle) const;
    QWidget* widget(WindowHandle handle) const;
    // The top-level widget that presents a window (its frame or dialog).
    QWidget* topLevelWidget(const TWindow* window) const;

  private:
    View* make(const TWindow& window);
    void applyGeometry(const TWindow& window, View& view);
    void applyVisible(const TWindow& window, View& view);
    void applyFocus(const TWindow& window, View& view);
    void applyCursor(const TWindow& window, View& view);

    struct Entry {
        View* view = nullptr;
        QPointer<QWidget> widget;  // null once Qt deleted it with its parent
    };
    std::map<WindowHandle, Entry> views_;
    bool overrideCursor_ = false;
};

}  // namespace platform::qt
