/*
 * Keeps one Qt view for each platform window and brings it up to date as the window changes.
 * created() picks the view by the window's kind, records it under the handle and replays the
 * window's state through changed(), which applies what all widgets share and then lets the view
 * sync its own part. destroyed() drops the entry and the widget. Parents must be created before
 * their children, because a child's widget is placed in the parent's existing view.
 */
#include "platform/qt/window_views.h"

#include <QApplication>
#include <QComboBox>
#include <QScreen>

#include "platform/core/application.h"
#include "platform/core/dialog.h"
#include "platform/core/frame.h"
#include "platform/core/library_control.h"
#include "platform/qt/control_views.h"
#include "platform/qt/dialog_units.h"
#include "platform/qt/frame_views.h"
#include "platform/qt/library_views.h"
#include "platform/qt/pictures.h"

namespace platform::qt {

namespace {

// Frames stand alone, and so do dialogs unless they have the child style or fill a frame as its
// client window.
bool isTopLevel(const TWindow& window) {
    return window.kind() == WindowKind::Frame ||
           (window.kind() == WindowKind::Dialog && !window.HasStyle(style::Child) &&
            !(window.Parent() && window.Parent()->kind() == WindowKind::Frame &&
              static_cast<const TFrameWindow*>(window.Parent())->GetClientWindow() == &window));
}

}  // namespace

WindowViews::~WindowViews() {
    if (overrideCursor_) QApplication::restoreOverrideCursor();
    // Top-level widgets take their children with them.
    for (auto& [handle, entry] : views_)
        if (entry.widget && entry.widget->isWindow()) delete entry.widget.data();
}

View* WindowViews::view(WindowHandle handle) const {
    auto it = views_.find(handle);
    return it != views_.end() && it->second.widget ? it->second.view : nullptr;
}

QWidget* WindowViews::widget(WindowHandle handle) const {
    auto it = views_.find(handle);
    return it != views_.end() ? it->second.widget.data() : nullptr;
}

// Climbs from the window to the first ancestor that has a widget and returns the Qt window around
// it. A null window, or a chain without widgets, falls back on the main window.
QWidget* WindowViews::topLevelWidget(const TWindow* window) const {
    for (const TWindow* w = window; w; w = w->Parent()) {
        if (QWidget* widget = this->widget(w->GetHandle())) return widget->window();
    }
    if (auto* app = GetApplicationObject())
        if (app->GetMainWindow()) return widget(app->GetMainWindow()->GetHandle());
    return nullptr;
}

View* WindowViews::make(const TWindow& window) {
    const bool topLevel = isTopLevel(window);
    QWidget* parent = nullptr;
    if (topLevel) {
        // Dialogs stay over their owner (or over the main window).
        if (window.kind() == WindowKind::Dialog) {
            const TWindow* owner = window.Parent();
            if (!owner && GetApplicationObject()) owner = GetApplicationObject()->GetMainWindow();
            // A dialog that is itself the main window must not look itself up as its owner.
            if (owner && owner != &window) parent = topLevelWidget(owner);
        }
    } else if (window.Parent()) {
        // The view chooses where children go, so a frame can put them in its client area.
        if (View* parentView = view(window.Parent()->GetHandle()))
            parent = parentView->childParent();
    }

    switch (window.kind()) {
        case WindowKind::Frame:
            return makeFrameView(static_cast<const TFrameWindow&>(window));
        case WindowKind::Dialog:
            // The last argument tells the view that the dialog is embedded in its parent.
            return makeDialogView(static_cast<const TDialog&>(window), parent, !topLevel);
        case WindowKind::ToolBar:
            return makeToolBarView(static_cast<const TControlBar&>(window), parent);
        case WindowKind::StatusBar:
            return makeStatusBarView(static_cast<const TStatusBar&>(window), parent);
        case WindowKind::LibraryControl:
            return makeLibraryView(static_cast<const TVbxControl&>(window), parent);
        case WindowKind::Window:
            return makePlainView(parent);
        default:
            break;
    }
    // A kind that has no control view still gets a plain widget, so each window ends up with a
    // view.
    if (View* control = makeControlView(window, parent)) return control;
    return makePlainView(parent);
}

void WindowViews::created(const TWindow& window) {
    View* view = make(window);
    QWidget* widget = view->widget();
    setViewHandle(widget, window.GetHandle());
    widget->setMouseTracking(true);
    // The entry has to exist before the loop below, since changed() finds the view by handle and
    // returns at once without one.
    views_[window.GetHandle()] = Entry{view, widget};
    // The font comes before the geometry because a combo box's height is limited by a size hint
    // that depends on it. Visible comes last, so the window appears with its content and place
    // already set.
    for (WindowChange what :
         {WindowChange::Font, WindowChange::Text, WindowChange::Content, WindowChange::Menu,
          WindowChange::ToolBar, WindowChange::StatusBar, WindowChange::Geometry,
          WindowChange::Enabled, WindowChange::Cursor, WindowChange::Visible})
        changed(window, what);
}

void WindowViews::changed(const TWindow& window, WindowChange what) {
    View* view = this->view(window.GetHandle());
    if (!view) return;
    QWidget* widget = view->widget();
    switch (what) {
        case WindowChange::Geometry:
            applyGeometry(window, *view);
            break;
        case WindowChange::Visible:
            applyVisible(window, *view);
            break;
        case WindowChange::Enabled:
            // Owners of a modal dialog are blocked by its modality; disabling the
            // top-level widget would disable the dialog over it too.
            if (!widget->isWindow()) widget->setEnabled(window.IsWindowEnabled());
            break;
        case WindowChange::Focus:
            applyFocus(window, *view);
            break;
        case WindowChange::Font:
            if (window.GetFont().valid) widget->setFont(qtFont(window.GetFont()));
            break;
        case WindowChange::Cursor:
            applyCursor(window, *view);
            break;
        case WindowChange::Paint:
            widget->update();
            break;
        default:
            break;
    }
    // Runs for each kind of change, after the shared handling, so a view can refine what was just
    // applied.
    view->sync(window, what);
}

void WindowViews::applyGeometry(const TWindow& window, View& view) {
    QWidget* widget = view.widget();
    const Rect& r = window.GetRect();
    if (window.kind() == WindowKind::Frame) return;  // the frame's view places itself
    if (!widget->isWindow()) {
        int height = r.height;
        // A drop-down combo box's height counts its list; the box shows one line.
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            height = std::min(height, combo->sizeHint().height());
        widget->setGeometry(r.x, r.y, r.width, height);
        return;
    }
    // A dialog window: placed relative to its owner's client area.
    widget->setFixedSize(std::max(1, r.width), std::max(1, r.height));
    // Without an owner the origin stays at 0, 0 and the dialog's rectangle is taken as screen
    // coordinates.
    QPoint origin;
    if (QWidget* owner = widget->parentWidget()) {
        View* ownerView = nullptr;
        // The owner is known here only as a widget, so its view is searched for to get at the
        // client area.
        for (auto& [h, e] : views_)
            if (e.widget == owner) ownerView = e.view;
        QWidget* area = ownerView ? ownerView->childParent() : owner;
        origin = area->mapToGlobal(QPoint(0, 0));
    }
    QPoint at = origin + QPoint(r.x, r.y);
    if (QScreen* screen = widget->screen()) {
        QRect avail = screen->availableGeometry();
        // On a screen from 0 to 1919, a dialog 400 wide asked for at 1800 moves to 1919 - 400 =
        // 1519. One 2000 wide would give an upper bound of -81; the inner max raises it to 0, as
        // std::clamp needs bounds in order, and the left edge stays in view.
        at.setX(std::clamp(at.x(), avail.left(), std::max(avail.left(), avail.right() - r.width)));
        at.setY(std::clamp(at.y(), avail.top(), std::max(avail.top(), avail.bottom() - r.height)));
    }
    widget->move(at);
}

void WindowViews::applyVisible(const TWindow& window, View& view) {
    QWidget* widget = view.widget();
    bool visible = window.IsWindowVisible();
    // Visibility is asked relative to the parent, so a child that is out of sight only because its
    // parent is hidden does not count as hidden itself.
    if (widget->isVisibleTo(widget->parentWidget()) == visible && !widget->isWindow()) return;
    if (widget->isWindow() && widget->isVisible() == visible) return;
    widget->setVisible(visible);
    if (visible && widget->isWindow()) {
        // A dialog or frame that has just been shown comes to the front and takes the keyboard;
        // one already visible returned above and is not raised again.
        widget->raise();
        widget->activateWindow();
    }
}

void WindowViews::applyCursor(const TWindow& window, View& view) {
    // The main window's cursor is the program's cursor everywhere (the help
    // cursor, the hourglass), over every child whatever its own shape.
    auto* app = GetApplicationObject();
    if (app && app->GetMainWindow() == &window) {
        const bool standard = window.GetCursor() == Cursor::arrow();
        // Qt stacks override cursors. Taking the old one off before setting another keeps at most
        // one of ours on the stack, which the single restore in destroyed() or the destructor
        // relies on.
        if (overrideCursor_) QApplication::restoreOverrideCursor();
        overrideCursor_ = !standard;
        if (!standard) QApplication::setOverrideCursor(cursorFor(window.GetCursor()));
        return;
    }
    view.widget()->setCursor(cursorFor(window.GetCursor()));
}

void WindowViews::applyFocus(const TWindow& window, View& view) {
    // Losing the focus needs no action here, because Qt takes it from the old widget when another
    // one gets it.
    if (!window.HasFocus()) return;
    QWidget* widget = view.widget();
    // Keyboard focus takes effect only in the active window, so that is activated first, unless it
    // is still hidden.
    if (QWidget* top = widget->window(); top && !top->isActiveWindow() && top->isVisible())
        top->activateWindow();
    widget->setFocus(Qt::OtherFocusReason);
}

void WindowViews::destroyed(const TWindow& window) {
    auto it = views_.find(window.GetHandle());
    if (it == views_.end()) return;
    auto* app = GetApplicationObject();
    // The override belongs to the main window and would otherwise stay on the whole application
    // after it is gone.
    if (overrideCursor_ && app && app->GetMainWindow() == &window) {
        QApplication::restoreOverrideCursor();
        overrideCursor_ = false;
    }
    QWidget* widget = it->second.widget.data();
    // The entry goes before the widget, so a lookup made while the widget is being deleted finds
    // no view.
    views_.erase(it);
    delete widget;
}

}  // namespace platform::qt
