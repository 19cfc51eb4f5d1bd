#include "platform/core/window.h"

#include <algorithm>
#include <unordered_map>

#include "platform/core/application.h"
#include "platform/core/command_enabler.h"
#include "platform/core/frame.h"
#include "platform/core/host.h"

namespace platform {
namespace {

std::unordered_map<WindowHandle, TWindow*>& registry() {
    static std::unordered_map<WindowHandle, TWindow*> windows;
    return windows;
}

WindowHandle nextHandle = 1;
WindowHandle focusHandle = 0;

}  // namespace

TWindow* WindowFromHandle(WindowHandle handle) {
    auto it = registry().find(handle);
    return it == registry().end() ? nullptr : it->second;
}

TWindow* GetFocus() {
    return WindowFromHandle(focusHandle);
}

TWindow* GetActiveWindow() {
    for (TWindow* w = GetFocus(); w; w = w->Parent())
        if (!w->HasStyle(style::Child) || !w->Parent()) return w;
    TApplication* app = GetApplicationObject();
    TWindow* main = app ? static_cast<TWindow*>(app->GetMainWindow()) : nullptr;
    return main && main->IsWindow() ? main : nullptr;
}

TWindow::TWindow(TWindow* parent, std::string title, WindowKind kind)
    : kind_(kind), parent_(parent), text_(std::move(title)) {
    if (parent_) {
        parent_->children_.push_back(this);
        style_ |= style::Child;
    }
}

TWindow::~TWindow() {
    Destroy();
    while (!children_.empty()) delete children_.back();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
}

TWindow* TWindow::ChildWithId(int id) const {
    for (TWindow* child : children_)
        if (child->id_ == id) return child;
    return nullptr;
}

bool TWindow::Create() {
    if (handle_) return true;
    if (parent_ && !parent_->handle_) return false;
    handle_ = nextHandle++;
    registry()[handle_] = this;
    visible_ = HasStyle(style::Visible);
    enabled_ = !HasStyle(style::Disabled);
    currentHost().windowCreated(*this);
    createChildren();
    AfterCreate();
    return true;
}

void TWindow::createChildren() {
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->Create();
}

void TWindow::destroyChildren() {
    for (std::size_t i = children_.size(); i-- > 0;) children_[i]->Destroy();
}

void TWindow::Destroy() {
    if (!handle_) return;
    destroyChildren();
    if (focusHandle == handle_) focusHandle = 0;
    currentHost().windowDestroyed(*this);
    registry().erase(handle_);
    handle_ = 0;
    TApplication* app = GetApplicationObject();
    if (app && !parent_ && static_cast<TWindow*>(app->GetMainWindow()) == this)
        app->PostQuitMessage(0);
}

bool TWindow::CanClose() {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i]->IsWindow() && !children_[i]->CanClose()) return false;
    return true;
}

void TWindow::CloseWindow(int) {
    TApplication* app = GetApplicationObject();
    const bool isMain = app && static_cast<TWindow*>(app->GetMainWindow()) == this;
    if (isMain ? app->CanClose() : CanClose()) Destroy();
}

void TWindow::SetText(const std::string& text) {
    text_ = text;
    changed(WindowChange::Text);
}

void TWindow::MoveWindow(int x, int y, int width, int height, bool repaint) {
    MoveWindow(Rect{x, y, width, height}, repaint);
}

void TWindow::MoveWindow(const Rect& rect, bool repaint) {
    if (rect == rect_) return;
    rect_ = rect;
    changed(WindowChange::Geometry);
    if (repaint) changed(WindowChange::Paint);
    if (handle_) EvSize(rect_.width, rect_.height);
}

void TWindow::SetStyle(style::Bits bits) {
    style_ = bits;
}

void TWindow::Show(bool visible) {
    if (handle_ && visible_ == visible) return;
    visible_ = visible;
    if (visible)
        style_ |= style::Visible;
    else
        style_ &= ~style::Visible;
    changed(WindowChange::Visible);
    if (visible && focusOnShow_) {
        TWindow* waiting = WindowFromHandle(focusOnShow_);
        focusOnShow_ = 0;
        for (TWindow* w = waiting; w; w = w->parent_)
            if (w == this) {
                waiting->SetFocus();
                break;
            }
    }
}

bool TWindow::onScreen() {
    for (TWindow* w = this; w; w = w->parent_) {
        if (!w->visible_) return false;
        if (!w->parent_ || !w->HasStyle(style::Child)) return true;
    }
    return true;
}

void TWindow::EnableWindow(bool enabled) {
    if (handle_ && enabled_ == enabled) return;
    enabled_ = enabled;
    if (enabled)
        style_ &= ~style::Disabled;
    else
        style_ |= style::Disabled;
    changed(WindowChange::Enabled);
}

void TWindow::SetFocus() {
    if (!handle_ || focusHandle == handle_) return;
    if (!onScreen()) {
        // The nearest hidden window gives the focus on once it is shown.
        for (TWindow* w = this; w; w = w->parent_)
            if (!w->visible_) {
                w->focusOnShow_ = handle_;
                break;
            }
        return;
    }
    TWindow* old = GetFocus();
    focusHandle = handle_;
    if (old) {
        old->EvKillFocus();
        old->changed(WindowChange::Focus);
    }
    EvSetFocus();
    changed(WindowChange::Focus);
}

bool TWindow::HasFocus() const {
    return handle_ && focusHandle == handle_;
}

bool TWindow::TakesFocus() const {
    switch (kind_) {
        case WindowKind::Frame:
        case WindowKind::Dialog:
        case WindowKind::Static:
        case WindowKind::ProgressBar:
        case WindowKind::GroupBox:
        case WindowKind::ToolBar:
        case WindowKind::StatusBar:
            return false;
        default:
            return true;
    }
}

void TWindow::Invalidate() {
    changed(WindowChange::Paint);
}

void TWindow::SetFont(const Font& font, bool redraw) {
    font_ = font;
    changed(WindowChange::Font);
    if (redraw) changed(WindowChange::Paint);
}

void TWindow::SetCursor(const Cursor& cursor) {
    if (cursor_ == cursor) return;
    cursor_ = cursor;
    changed(WindowChange::Cursor);
}

void TWindow::onCommand(int id, std::function<void()> handler) {
    commands_[id] = std::move(handler);
}

void TWindow::onCommandEnable(int id, std::function<void(TCommandEnabler&)> handler) {
    enablers_[id] = std::move(handler);
}

void TWindow::onNotify(int controlId, Notification code, std::function<void()> handler) {
    notifications_[{controlId, code}] = std::move(handler);
}

void TWindow::onVbxEvent(int controlId, int eventIndex,
                         std::function<void(const VbxEvent&)> handler) {
    vbxEvents_[{controlId, eventIndex}] = std::move(handler);
}

bool TWindow::hasCommandHandler(int id) const {
    return commands_.count(id) != 0;
}

bool TWindow::routeHasHandler(int id) const {
    for (const TWindow* w = this; w; w = w->parent_)
        if (w->hasCommandHandler(id)) return true;
    TApplication* app = GetApplicationObject();
    return app && app->hasCommandHandler(id);
}

bool TWindow::runOwnCommand(int id) {
    auto it = commands_.find(id);
    if (it == commands_.end()) return false;
    auto handler = it->second;  // the handler may rebind itself
    handler();
    return true;
}

bool TWindow::routeCommandUp(int id) {
    if (parent_) return parent_->EvCommand(id);
    TApplication* app = GetApplicationObject();
    return app && app->EvCommand(id);
}

bool TWindow::routeCommandEnableUp(TCommandEnabler& enabler) {
    if (parent_) return parent_->EvCommandEnable(enabler);
    TApplication* app = GetApplicationObject();
    return app && app->EvCommandEnable(enabler);
}

bool TWindow::EvCommand(int id) {
    return runOwnCommand(id) || routeCommandUp(id);
}

bool TWindow::EvCommandEnable(TCommandEnabler& enabler) {
    auto it = enablers_.find(enabler.GetId());
    if (it != enablers_.end()) {
        it->second(enabler);
        return true;
    }
    return routeCommandEnableUp(enabler);
}

bool TWindow::EvNotify(int controlId, Notification code) {
    auto it = notifications_.find({controlId, code});
    if (it != notifications_.end()) {
        auto handler = it->second;
        handler();
        return true;
    }
    if (code == Notification::Clicked) return runOwnCommand(controlId);
    return false;
}

void TWindow::EvVbxEvent(const VbxEvent& event) {
    auto it = vbxEvents_.find({event.controlId, event.eventIndex});
    if (it == vbxEvents_.end()) return;
    auto handler = it->second;
    handler(event);
}

void TWindow::notifyParent(Notification code) {
    if (parent_) parent_->EvNotify(id_, code);
}

void TWindow::changed(WindowChange what) const {
    if (handle_) currentHost().windowChanged(*this, what);
}

bool TWindow::PreProcessMsg(const Message&) {
    return false;
}

bool TWindow::IdleAction(long idleCount) {
    bool more = false;
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i]->IsWindow()) more = children_[i]->IdleAction(idleCount) || more;
    return more;
}

void TWindow::Dispatch(const Message& msg) {
    switch (msg.type) {
        case MsgType::KeyDown:
            EvKeyDown(msg.key, msg.shift);
            break;
        case MsgType::KeyUp:
            EvKeyUp(msg.key, msg.shift);
            break;
        case MsgType::Char:
            EvChar(msg.key, msg.shift);
            break;
        case MsgType::Command:
            EvCommand(msg.id);
            break;
        case MsgType::MouseMove:
            EvMouseMove(msg.x, msg.y, false);
            break;
        case MsgType::NcMouseMove:
            EvMouseMove(msg.x, msg.y, true);
            break;
        case MsgType::Click:
            EvClick(msg);
            break;
        case MsgType::Size:
            if (msg.x != rect_.width || msg.y != rect_.height) {
                rect_.width = msg.x;
                rect_.height = msg.y;
                changed(WindowChange::Geometry);
                EvSize(rect_.width, rect_.height);
            }
            break;
        case MsgType::Move:
            if (msg.x != rect_.x || msg.y != rect_.y) {
                rect_.x = msg.x;
                rect_.y = msg.y;
                changed(WindowChange::Geometry);
            }
            break;
        case MsgType::SetFocus:
            if (visible_ && enabled_) SetFocus();
            break;
        case MsgType::Close:
            CloseWindow(0);
            break;
        case MsgType::Paint:
            changed(WindowChange::Paint);
            break;
        default:
            break;
    }
}

}  // namespace platform

namespace platform {

void TWindow::SetParent(TWindow* parent) {
    if (parent == parent_ || parent == this) return;
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
        style_ |= style::Child;
    } else {
        style_ &= ~style::Child;
    }
}

}  // namespace platform

namespace platform {

void TWindow::moveChildToEnd(TWindow* child) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    children_.erase(it);
    children_.push_back(child);
}

}  // namespace platform
