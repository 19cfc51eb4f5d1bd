/*
 * Implements the frame window with its menu, accelerators and client, plus the tool bar and status
 * bar of a decorated frame. Accelerators, menu choices and tool-bar clicks are all posted as
 * commands to the frame's handle, which tries its own handler before passing them up. Idle passes
 * refresh the enabled state of menu items and buttons as well as the lock-key indicators. Layout
 * gives the bars fixed strips and the client the space between, so it runs again whenever a bar,
 * the client or the size changes.
 */
#include "platform/core/frame.h"

#include "platform/core/application.h"
#include "platform/core/command_enabler.h"
#include "platform/core/key_state.h"
#include "platform/core/virtual_keys.h"

namespace platform {

// ---- TFrameWindow

TFrameWindow::TFrameWindow(TWindow* parent, const std::string& title, TWindow* client,
                           bool shrinkToClient)
    : TWindow(parent, title, WindowKind::Frame), client_(nullptr), shrinkToClient_(shrinkToClient) {
    SetStyle((GetStyle() & ~style::Visible) | style::Caption | style::SysMenu);
    setRectSilently({0, 0, 640, 480});
    if (client) SetClientWindow(client);
}

bool TFrameWindow::AssignMenu(int menuId) {
    const MenuResource* resource = resources().menu(menuId);
    if (!resource) return false;
    menu_ = Menu(*resource);
    // The listener belongs to the menu object just assigned, so it is set again for each new menu.
    // The assignment itself happened before that, hence the direct call that follows.
    menu_.setChangeListener([this] { menuChanged(); });
    menuChanged();
    return true;
}

bool TFrameWindow::SetAcceleratorTable(int acceleratorId) {
    const AcceleratorResource* table = resources().accelerators(acceleratorId);
    if (!table) return false;
    accelerators_ = *table;
    return true;
}

void TFrameWindow::menuChanged() {
    changed(WindowChange::Menu);
}

// Before the frame exists, the client is only stored and given its parent; creation and layout
// here are for a frame already on screen. Null clears the pointer and leaves the previous client
// as it was.
void TFrameWindow::SetClientWindow(TWindow* client) {
    client_ = client;
    if (!client_) return;
    client_->SetParent(this);
    if (IsWindow()) {
        client_->Create();
        Layout();
    }
}

void TFrameWindow::SetupWindow() {
    TWindow::SetupWindow();
    // The bars' strips are added to the client's height: a client 200 high under both bars (30 and
    // 22) makes the frame 252 high. This must come before Layout, which sizes the client from the
    // frame.
    if (shrinkToClient_ && client_) {
        Rect r = GetRect();
        r.width = client_->GetRect().width;
        r.height = client_->GetRect().height + ReservedTop() + ReservedBottom();
        setRectSilently(r);
        changed(WindowChange::Geometry);
    }
    Layout();
}

void TFrameWindow::Layout() {
    // A client not yet created is skipped; SetupWindow or SetClientWindow lays it out later.
    if (client_ && client_->IsWindow()) {
        const Rect area = GetClientRect();
        client_->MoveWindow(0, ReservedTop(), area.width,
                            area.height - ReservedTop() - ReservedBottom());
    }
}

void TFrameWindow::EvSize(int, int) {
    Layout();
}

// Returns true when the message was used up as an accelerator. The first matching entry wins, and
// a disabled frame takes none.
bool TFrameWindow::PreProcessMsg(const Message& msg) {
    if (!IsWindowEnabled()) return false;
    for (const Accelerator& acc : accelerators_.entries) {
        // Virtual-key entries need the exact Shift state; character entries compare the character
        // code alone.
        const bool match = acc.virtualKey ? msg.type == MsgType::KeyDown && msg.key == acc.key &&
                                                msg.shift == acc.shift
                                          : msg.type == MsgType::Char && msg.key == acc.key;
        if (!match) continue;
        // A grayed menu command is not posted, yet its key is still consumed so that it does not
        // reach the focused control as input. Commands absent from the menu are posted.
        if (!(menu_.HasCommand(acc.command) && menu_.IsGrayed(acc.command)))
            PostCommand(GetHandle(), acc.command);
        return true;
    }
    return false;
}

// Keeps menuOpen_ and highlighted_ in step with the menu messages; whatever is not fully handled
// here goes on to TWindow::Dispatch.
void TFrameWindow::Dispatch(const Message& msg) {
    switch (msg.type) {
        case MsgType::InitMenu:
            // Item states are brought up to date before the menu is reported as open.
            EnableCommands();
            menuOpen_ = true;
            changed(WindowChange::Menu);
            return;
        case MsgType::MenuSelect:
            // Id 0 without a popup means that the menu was closed. The hint is cleared in either
            // case, but the change is reported only if the menu had been open.
            if (msg.id == 0 && !msg.popup) {
                const bool wasOpen = menuOpen_;
                menuOpen_ = false;
                highlighted_ = 0;
                if (trackMenu_) ShowHint(std::string());
                if (wasOpen) changed(WindowChange::Menu);
                return;
            }
            menuOpen_ = true;
            // A popup has no command to run, so Return on it must find 0 here.
            highlighted_ = msg.popup ? 0 : msg.id;
            if (trackMenu_) ShowHint(MenuHint(msg.id, msg.popup));
            return;
        case MsgType::MenuIdle:
            return;
        case MsgType::KeyDown:
            if (menuOpen_ && (msg.key == vk::Return || msg.key == vk::Escape)) {
                // The choice is copied before highlighted_ is reset; Escape turns it into 0, which
                // posts nothing.
                const int chosen = msg.key == vk::Return ? highlighted_ : 0;
                menuOpen_ = false;
                highlighted_ = 0;
                if (trackMenu_) ShowHint(std::string());
                changed(WindowChange::Menu);
                // Return on a grayed item closes the menu without running the command.
                if (chosen && !menu_.IsGrayed(chosen)) PostCommand(GetHandle(), chosen);
                return;
            }
            break;
        case MsgType::Command:
            // A command arriving while the menu is open also ends menu tracking, and is then
            // dispatched as usual.
            if (menuOpen_) {
                menuOpen_ = false;
                highlighted_ = 0;
                if (trackMenu_) ShowHint(std::string());
                changed(WindowChange::Menu);
            }
            break;
        default:
            break;
    }
    TWindow::Dispatch(msg);
}

bool TFrameWindow::EvCommand(int id) {
    // The frame's own handler comes first, so a program can take over CM_EXIT before the default
    // close.
    if (runOwnCommand(id)) return true;
    if (id == CM_EXIT) {
        CloseWindow();
        return true;
    }
    return routeCommandUp(id);
}

bool TFrameWindow::commandEnabled(int command, bool fallback) {
    TCommandEnabler enabler(command);
    // An enabler counts only if a handler was found and it set a state; otherwise the menu item
    // decides, then the fallback.
    if (EvCommandEnable(enabler) && enabler.GetHandled()) return enabler.IsEnabled();
    if (menu_.HasCommand(command)) return !menu_.IsGrayed(command);
    return fallback;
}

void TFrameWindow::EnableCommands() {
    for (int command : menu_.Commands()) {
        TCommandEnabler enabler(command);
        // Commands that no enabler handles keep the state the program gave them.
        if (!EvCommandEnable(enabler) || !enabler.GetHandled()) continue;
        menu_.EnableMenuItem(command, enabler.IsEnabled());
        // A negative check value leaves the check mark alone, 1 sets it, and other values clear
        // it.
        if (enabler.GetCheck() >= 0) menu_.CheckMenuItem(command, enabler.GetCheck() == 1);
    }
}

bool TFrameWindow::IdleAction(long idleCount) {
    // Enablers run once per idle period, on count 0, not on every further pass.
    if (idleCount == 0) EnableCommands();
    return TWindow::IdleAction(idleCount);
}

// ---- TControlBar

TControlBar::TControlBar(TWindow* parent) : TWindow(parent, {}, WindowKind::ToolBar) {}

void TControlBar::AddButton(int command) {
    Gadget g;
    g.kind = Gadget::Kind::Button;
    g.command = command;
    g.enabled = false;
    gadgets_.push_back(g);
    changed(WindowChange::ToolBar);
}

void TControlBar::AddSeparator(int width) {
    Gadget g;
    g.kind = Gadget::Kind::Separator;
    g.width = width;
    gadgets_.push_back(g);
    changed(WindowChange::ToolBar);
}

// Updates every button with this command, and reports one change at most, so that repeated idle
// passes with the same state cause no repaint.
void TControlBar::SetButtonEnabled(int command, bool enabled) {
    bool change = false;
    for (Gadget& g : gadgets_) {
        if (g.kind != Gadget::Kind::Button || g.command != command || g.enabled == enabled)
            continue;
        g.enabled = enabled;
        change = true;
    }
    if (change) changed(WindowChange::ToolBar);
}

// Hovering is followed in Dispatch by gadget index, so the coordinates are not needed.
void TControlBar::EvMouseMove(int, int, bool) {}

void TControlBar::Dispatch(const Message& msg) {
    // Guards the indexing below: item is a position in gadgets_, and may be negative or too large
    // when the mouse is off the gadgets.
    const bool onGadget = msg.item >= 0 && msg.item < static_cast<int>(gadgets_.size());
    if (msg.type == MsgType::MouseMove) {
        if (msg.item == hovered_) return;
        // The hovered gadget is recorded even when hints are switched off.
        hovered_ = onGadget ? msg.item : -1;
        if (!hintOnEnter_) return;
        auto* frame = dynamic_cast<TDecoratedFrame*>(Parent());
        if (!frame || !frame->GetStatusBar()) return;
        // Moving onto a separator or off the gadgets clears the hint left by the last button.
        const bool button = onGadget && gadgets_[hovered_].kind == Gadget::Kind::Button;
        frame->GetStatusBar()->SetHintText(button ? LoadString(gadgets_[hovered_].command)
                                                  : std::string());
        return;
    }
    if (msg.type == MsgType::Click) {
        if (!onGadget || !IsWindowEnabled()) return;
        const Gadget& g = gadgets_[msg.item];
        // The command goes to the parent as a posted message, the same path that a menu choice
        // takes.
        if (g.kind == Gadget::Kind::Button && g.enabled && Parent())
            PostCommand(Parent()->GetHandle(), g.command);
        return;
    }
    TWindow::Dispatch(msg);
}

// ---- TStatusBar

void TTextGadget::SetText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    bar_->fieldChanged();
}

void TTextGadget::SetTextsToFit(std::vector<std::string> texts) {
    fit_ = std::move(texts);
    bar_->fieldChanged();
}

TStatusBar::TStatusBar(TWindow* parent, std::vector<Indicator> indicators)
    : TWindow(parent, {}, WindowKind::StatusBar), indicators_(std::move(indicators)) {}

void TStatusBar::SetHintText(const std::string& text) {
    if (text == hint_) return;
    hint_ = text;
    changed(WindowChange::StatusBar);
}

TTextGadget& TStatusBar::AddTextField(int id, int widthChars, const std::string& text) {
    // Adding at the end of a deque does not move existing elements, so references returned earlier
    // stay valid.
    fields_.emplace_back(*this, id, widthChars, text);
    changed(WindowChange::StatusBar);
    return fields_.back();
}

// With duplicate ids the first field added is found; an unknown id gives null, which SetFieldText
// ignores.
TTextGadget* TStatusBar::Field(int id) {
    for (auto& f : fields_)
        if (f.GetId() == id) return &f;
    return nullptr;
}

void TStatusBar::SetFieldText(int id, const std::string& text) {
    if (TTextGadget* f = Field(id)) f->SetText(text);
}

std::string TStatusBar::FieldText(int id) const {
    for (const auto& f : fields_)
        if (f.GetId() == id) return f.GetText();
    return {};
}

bool TStatusBar::IndicatorOn(Indicator which) const {
    return on_[static_cast<int>(which)];
}

void TStatusBar::UpdateIndicators() {
    // The order must match Indicator, whose values index on_: Scroll is 2, so keys[2] is
    // ScrollLock.
    static constexpr int keys[4] = {vk::CapsLock, vk::NumLock, vk::ScrollLock, vk::Insert};
    bool change = false;
    // All four states are followed, even those the bar was not asked to show, and several changes
    // lead to one report.
    for (int i = 0; i < 4; ++i) {
        const bool on = keyState().isToggled(keys[i]);
        if (on != on_[i]) {
            on_[i] = on;
            change = true;
        }
    }
    if (change) changed(WindowChange::StatusBar);
}

const char* TStatusBar::IndicatorText(Indicator which) {
    switch (which) {
        case Indicator::Caps:
            return "CAPS";
        case Indicator::Num:
            return "NUM";
        case Indicator::Scroll:
            return "SCRL";
        case Indicator::Overtype:
            return "OVR";
    }
    return "";
}

// ---- TDecoratedFrame

TDecoratedFrame::TDecoratedFrame(TWindow* parent, const std::string& title, TWindow* client,
                                 bool trackMenuSelection)
    : TFrameWindow(parent, title, client) {
    SetMenuTracking(trackMenuSelection);
}

// The place argument is not used: the kind of bar decides its position. Setting toolBar_ also
// makes ReservedTop hold back the strip.
void TDecoratedFrame::Insert(TControlBar& bar, Place) {
    bar.SetParent(this);
    toolBar_ = &bar;
    if (IsWindow()) {
        bar.Create();
        Layout();
    }
}

void TDecoratedFrame::Insert(TStatusBar& bar, Place) {
    bar.SetParent(this);
    statusBar_ = &bar;
    if (IsWindow()) {
        bar.Create();
        Layout();
    }
}

// In a client area 480 high with both bars, the tool bar takes 0 to 30, the status bar starts at
// 458, and the base class gives the client the 428 between.
void TDecoratedFrame::Layout() {
    const Rect area = GetClientRect();
    if (toolBar_ && toolBar_->IsWindow()) toolBar_->MoveWindow(0, 0, area.width, ToolBarHeight);
    if (statusBar_ && statusBar_->IsWindow())
        statusBar_->MoveWindow(0, area.height - StatusBarHeight, area.width, StatusBarHeight);
    TFrameWindow::Layout();
}

void TDecoratedFrame::ShowHint(const std::string& hint) {
    if (statusBar_) statusBar_->SetHintText(hint);
}

void TDecoratedFrame::EnableCommands() {
    TFrameWindow::EnableCommands();
    if (!toolBar_) return;
    // SetButtonEnabled changes gadgets in place and neither adds nor removes any, so it does not
    // disturb this loop over the same vector.
    for (const Gadget& g : toolBar_->Gadgets())
        if (g.kind == Gadget::Kind::Button)
            toolBar_->SetButtonEnabled(g.command,
                                       commandEnabled(g.command, routeHasHandler(g.command)));
}

bool TDecoratedFrame::IdleAction(long idleCount) {
    const bool more = TFrameWindow::IdleAction(idleCount);
    // Lock keys can change without any command, so they are checked on every idle pass, whatever
    // the count.
    if (statusBar_) statusBar_->UpdateIndicators();
    return more;
}

}  // namespace platform
