#include "platform/qt/input_router.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

#include "platform/core/application.h"
#include "platform/core/frame.h"
#include "platform/core/key_state.h"
#include "platform/qt/lock_keys.h"
#include "platform/qt/view.h"
#include "platform/qt/virtual_keys.h"
#include "platform/qt/window_views.h"

namespace platform::qt {

ShiftState shiftStateOf(Qt::KeyboardModifiers modifiers) {
    ShiftState shift = NoShift;
    if (modifiers & Qt::ShiftModifier) shift = shift | ShiftDown;
    if (modifiers & Qt::ControlModifier) shift = shift | CtrlDown;
    if (modifiers & Qt::AltModifier) shift = shift | AltDown;
    return shift;
}

namespace {

// The character a key types: the layout's text, except with Ctrl (letters
// give 1..26, other keys nothing, as under every host) and with Alt (menu
// keys type nothing).
int charCodeOf(const QKeyEvent& key, int code) {
    const Qt::KeyboardModifiers mods = key.modifiers();
    if (mods & Qt::ControlModifier)
        return (mods & Qt::AltModifier) ? 0 : charCodeForKey(code, CtrlDown);
    if (mods & Qt::AltModifier) return 0;
    QString text = key.text();
    if (text.size() == 1 && text[0].unicode() < 256) {
        int c = text[0].unicode();
        if (c == 127) return 0;  // Delete types nothing
        return c;
    }
    return controlCharFromQt(key.key(), mods);
}

// Input while a menu is open belongs to the menu, also what the menu hands
// on to its menu bar.
bool isOpenMenu(QObject* watched) {
    return qobject_cast<QMenu*>(watched) || qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

}  // namespace

InputRouter::InputRouter(WindowViews& views, QObject* parent) : QObject(parent), views_(views) {
    readLockKeys();
}

void InputRouter::readLockKeys() {
    if (auto states = displayLockKeyStates()) {
        keyState().setToggled(vk::CapsLock, states->capsLock);
        keyState().setToggled(vk::NumLock, states->numLock);
        keyState().setToggled(vk::ScrollLock, states->scrollLock);
    }
}

void InputRouter::lockKeyPressed(int key) {
    // The display tells the new state after the press; without a display
    // that tells, the press toggles it. Insert switches overtype.
    if (key != vk::Insert && displayLockKeyStates()) return;
    keyState().setToggled(key, !keyState().isToggled(key));
}

bool InputRouter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return keyEvent(watched, event);
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
            mouseEvent(watched, event);
            break;
        case QEvent::ApplicationStateChange:
            // Keys let go while another program has the keyboard never
            // reach us: none reads as held once ours lose it.
            if (QApplication::applicationState() != Qt::ApplicationActive) keyState().releaseAll();
            readLockKeys();
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

bool InputRouter::keyEvent(QObject* watched, QEvent* event) {
    auto* key = static_cast<QKeyEvent*>(event);
    const bool down = event->type() == QEvent::KeyPress;
    const int code = virtualKeyFromQt(key->key(), key->modifiers());

    if (isOpenMenu(watched)) {
        // An open menu runs its own keys; the program sees the key state and
        // the menu-idle notification, as a menu loop gives it.
        if (code && !key->isAutoRepeat()) {
            if (down) {
                keyState().physicalDown(code);
                keyState().messageDown(code);
            } else {
                keyState().physicalUp(code);
                keyState().messageUp(code);
            }
        }
        postMenuIdle();
        return false;
    }

    WindowHandle target = owningViewHandle(watched);
    if (!target) {
        // Not a view (a prompt, the help window): the key is theirs, but a
        // key let go there is no longer held for the program either.
        if (!down && code && !key->isAutoRepeat()) {
            keyState().physicalUp(code);
            keyState().messageUp(code);
        }
        return false;
    }
    if (!code) return true;  // keys the program does not know go nowhere
    if (down) {
        if (code == vk::CapsLock || code == vk::NumLock || code == vk::ScrollLock ||
            code == vk::Insert)
            if (!key->isAutoRepeat()) lockKeyPressed(code);
        PostKeyDown(0, code, shiftStateOf(key->modifiers()), charCodeOf(*key, code));
    } else {
        if (key->isAutoRepeat()) return true;
        if (code == vk::CapsLock || code == vk::NumLock || code == vk::ScrollLock) readLockKeys();
        PostKeyUp(0, code, shiftStateOf(key->modifiers()));
    }
    return true;
}

void InputRouter::mouseEvent(QObject* watched, QEvent* event) {
    if (isOpenMenu(watched)) {
        if (event->type() == QEvent::MouseMove) postMenuIdle();
        return;
    }
    if (!watched->isWidgetType()) return;
    auto* widget = static_cast<QWidget*>(watched);
    WindowHandle target = owningViewHandle(widget);
    if (!target) return;
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (event->type() == QEvent::MouseMove) {
        if (mouse->timestamp() == lastMoveTime_ && mouse->globalPosition() == lastMovePos_) return;
        lastMoveTime_ = mouse->timestamp();
        lastMovePos_ = mouse->globalPosition();
    }
    QWidget* viewWidget = views_.widget(target);
    if (!viewWidget) return;

    if (event->type() == QEvent::MouseButtonPress) {
        // A click moves the focus to a control that takes it.
        TWindow* window = WindowFromHandle(target);
        if (window && window->TakesFocus() && !window->HasFocus() && window->IsWindowEnabled())
            postInput(MsgType::SetFocus, target);
        return;
    }

    // Moves over the menu bar count as the frame's non-client area.
    Message msg;
    msg.target = target;
    msg.type = MsgType::MouseMove;
    if (widget->inherits("QMenuBar")) msg.type = MsgType::NcMouseMove;
    QPoint at = viewWidget->mapFromGlobal(mouse->globalPosition().toPoint());
    msg.x = at.x();
    msg.y = at.y();
    // The tool bar reports its gadgets itself.
    if (WindowFromHandle(target) && WindowFromHandle(target)->kind() == WindowKind::ToolBar) return;
    PostInput(std::move(msg));
}

void InputRouter::postMenuIdle() {
    if (menuIdlePending_) return;
    menuIdlePending_ = true;
    // After the menu has handled the input (the highlight is current).
    QMetaObject::invokeMethod(
        this,
        [this] {
            menuIdlePending_ = false;
            auto* app = GetApplicationObject();
            TFrameWindow* frame = app ? app->GetMainWindow() : nullptr;
            if (!frame) return;
            Message msg;
            msg.type = MsgType::MenuIdle;
            msg.target = frame->GetHandle();
            msg.item = MenuIdleSourceMenu;
            msg.id = frame->HighlightedCommand();
            PostInput(std::move(msg));
        },
        Qt::QueuedConnection);
}

}  // namespace platform::qt
