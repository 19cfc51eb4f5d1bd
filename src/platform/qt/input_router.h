#pragma once

#include <QObject>
#include <QPointF>

#include "platform/core/virtual_keys.h"

namespace platform::qt {

class WindowViews;

// Turns the user's input on views into platform messages: keys (with their
// key codes, characters and shift state), mouse moves, focus clicks, and
// the menu-idle notification while a menu is open. Keys on views never
// reach the widgets directly: the core's controls handle them and the views
// show the result. Input on other windows (message boxes, file dialogs, the
// help window, open menus) is left to them.
class InputRouter : public QObject {
  public:
    explicit InputRouter(WindowViews& views, QObject* parent = nullptr);

    // Reads the lock keys from the display (where it tells) into the key state.
    void readLockKeys();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool keyEvent(QObject* watched, QEvent* event);
    void mouseEvent(QObject* watched, QEvent* event);
    void lockKeyPressed(int vk);
    void postMenuIdle();

    WindowViews& views_;
    bool menuIdlePending_ = false;
    // The last mouse move taken, so that one propagated to the parents
    // is not taken again.
    quint64 lastMoveTime_ = 0;
    QPointF lastMovePos_;
};

ShiftState shiftStateOf(Qt::KeyboardModifiers modifiers);

}  // namespace platform::qt
