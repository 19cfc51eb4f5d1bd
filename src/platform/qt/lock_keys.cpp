/*
 * Asks the X display by name for the state of the Caps, Num and Scroll Lock indicators, and
 * answers nothing when built without X11 or when the application has no X11 display.
 */
#include "platform/qt/lock_keys.h"

#include <QGuiApplication>

#ifdef VELM_HAVE_X11
#include <QtGui/qguiapplication_platform.h>
#include <X11/XKBlib.h>
#endif

namespace platform::qt {

#ifdef VELM_HAVE_X11
namespace {

bool namedIndicatorOn(Display* display, const char* name) {
    // True looks the name up without creating it, so a name the server doesn't know gives None and
    // counts as off.
    Atom atom = XInternAtom(display, name, True);
    if (atom == None) return false;
    Bool on = False;
    if (!XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr)) return false;
    return on;
}

}  // namespace
#endif

std::optional<LockKeyStates> displayLockKeyStates() {
#ifdef VELM_HAVE_X11
    auto* app = qGuiApp;
    if (!app) return std::nullopt;
    auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->display()) return std::nullopt;
    Display* display = x11->display();
    LockKeyStates states;
    states.capsLock = namedIndicatorOn(display, "Caps Lock");
    states.numLock = namedIndicatorOn(display, "Num Lock");
    states.scrollLock = namedIndicatorOn(display, "Scroll Lock");
    return states;
#else
    return std::nullopt;
#endif
}

}  // namespace platform::qt
