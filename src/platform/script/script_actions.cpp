// The script's input actions, turned into the messages a user's hands make.
#include <cstdlib>
#include <filesystem>

#include "platform/core/application.h"
#include "platform/core/button.h"
#include "platform/core/combo_box.h"
#include "platform/core/dialog.h"
#include "platform/core/frame.h"
#include "platform/core/key_state.h"
#include "platform/core/library_control.h"
#include "platform/core/list_box.h"
#include "platform/core/print_surface.h"
#include "platform/script/script_keys.h"
#include "platform/script/script_runner.h"
#include "platform/script/window_lookup.h"
#include "platform/services/clipboard.h"

namespace platform::script {

namespace {

Message messageTo(const TWindow& target, MsgType type) {
    Message msg;
    msg.type = type;
    msg.target = target.GetHandle();
    return msg;
}

bool isModifier(int key) {
    return key == vk::Shift || key == vk::Control || key == vk::Alt;
}

// Lock keys and Insert switch their state as they go down.
void toggleLock(int key) {
    // Flips the state at once, without waiting for the posted key message to be handled, so a
    // character code worked out afterwards already sees the new Caps Lock.
    if (key == vk::CapsLock || key == vk::NumLock || key == vk::ScrollLock || key == vk::Insert)
        keyState().setToggled(key, !keyState().isToggled(key));
}

}  // namespace

ShiftState ScriptRunner::heldShift() const {
    ShiftState s = NoShift;
    // Counts the keys that KeyDown steps left down. Modifiers that pressChord or a Ctrl+click
    // presses for one action are not recorded in heldKeys_ and so do not show here.
    if (heldKeys_[vk::Shift]) s = s | ShiftDown;
    if (heldKeys_[vk::Control]) s = s | CtrlDown;
    if (heldKeys_[vk::Alt]) s = s | AltDown;
    return s;
}

TWindow* ScriptRunner::activeWindow() {
    const std::vector<WindowHandle> dialogs = log_.openDialogs();
    // The last open dialog in the log wins over the main window. The result can be null, so
    // callers test it before use.
    if (!dialogs.empty()) return WindowFromHandle(dialogs.back());
    TApplication* app = GetApplicationObject();
    if (app && app->GetMainWindow() && app->GetMainWindow()->IsWindow())
        return app->GetMainWindow();
    return nullptr;
}

TFrameWindow& ScriptRunner::mainFrame() {
    TApplication* app = GetApplicationObject();
    // Relies on fail not returning: the dereference below has no other guard.
    if (!app || !app->GetMainWindow() || !app->GetMainWindow()->IsWindow())
        fail(ActionFailed, "the program has no main window");
    return *app->GetMainWindow();
}

TWindow& ScriptRunner::control(const Step& step) {
    TWindow* active = activeWindow();
    if (!active) fail(ActionFailed, "no window is open");
    TWindow* found = findControl(*active, step.control);
    // A modeless dialog leaves the main window usable behind it.
    if (auto* dialog = dynamic_cast<TDialog*>(active); !found && dialog && !dialog->IsModal())
        found = findControl(mainFrame(), step.control);
    if (!found) {
        std::string in = active->kind() == WindowKind::Dialog
                             ? "the dialog " + quote(active->GetText())
                             : "the main window";
        fail(ActionFailed, "there is no " + step.control.describe() + " in " + in);
    }
    return *found;
}

// A disabled or hidden control takes no input; the refusal is logged.
bool ScriptRunner::usable(const TWindow& window) {
    // One hidden or disabled ancestor is enough to refuse the input. A refusal only writes a
    // transcript line and returns false; unlike fail, it does not report the step as failed.
    for (const TWindow* w = &window; w; w = w->Parent()) {
        if (!w->IsWindowVisible()) {
            transcript_.line("refused: " + describeWindow(window) + " is hidden");
            return false;
        }
        if (!w->IsWindowEnabled()) {
            transcript_.line("refused: " + describeWindow(window) + " is disabled");
            return false;
        }
        // Stops at a dialog that is not a child window, after testing the dialog itself. Its
        // parent may well be disabled while the dialog is up, and that must not block the dialog's
        // own controls.
        if (w->kind() == WindowKind::Dialog && !w->HasStyle(style::Child)) break;
    }
    return true;
}

void ScriptRunner::pressChord(const KeyChord& chord) {
    // The main key carries the chord's modifiers together with those held by earlier steps: a
    // chord of plain A while Shift is held goes out as Shift+A.
    const ShiftState shift = chord.shift | heldShift();
    struct Mod {
        ShiftState bit;
        int key;
    };
    const Mod mods[] = {{CtrlDown, vk::Control}, {ShiftDown, vk::Shift}, {AltDown, vk::Alt}};
    // Grows and shrinks by one modifier at a time, so each message shows the state at that moment.
    // For Ctrl+Shift+A with nothing held: Ctrl down with Ctrl, Shift down with both, A down and up
    // with both, Shift up with Ctrl, Ctrl up with none.
    ShiftState down = heldShift();
    for (const Mod& m : mods) {
        // A modifier that a KeyDown step already holds gets no second key-down here and no key-up
        // below, so it stays down after the chord.
        if ((chord.shift & m.bit) && !heldKeys_[m.key]) {
            down = down | m.bit;
            PostKeyDown(0, m.key, down, 0);
        }
    }
    // Must come before the character code is worked out, which reads the Caps Lock state.
    toggleLock(chord.vk);
    PostKeyDown(0, chord.vk, shift,
                charCodeForKey(chord.vk, shift, keyState().isToggled(vk::CapsLock)));
    PostKeyUp(0, chord.vk, shift);
    // Releases in the reverse of the order pressed.
    for (auto it = std::rbegin(mods); it != std::rend(mods); ++it) {
        if ((chord.shift & it->bit) && !heldKeys_[it->key]) {
            down = static_cast<ShiftState>(down & ~it->bit);
            PostKeyUp(0, it->key, down);
        }
    }
}

void ScriptRunner::runAction(const Step& step) {
    // Most input is posted rather than carried out here, so the program reacts after the case has
    // returned. Wrong targets end in fail, while a disabled or hidden one is logged and the case
    // returns normally.
    switch (step.action) {
        case Action::Key: {
            // The first chord is posted now and the others are handed to then one by one, so that
            // they are not all posted in one go.
            pressChord(step.keys[0]);
            for (size_t i = 1; i < step.keys.size(); ++i) {
                // Copied into the lambda, which then does not depend on the step or the loop
                // variable.
                const KeyChord chord = step.keys[i];
                then([this, chord] { pressChord(chord); });
            }
            return;
        }
        case Action::KeyDown:
        case Action::KeyUp: {
            const int key = step.keys[0].vk;
            const bool down = step.action == Action::KeyDown;
            // Set before heldShift is read, so Shift going down carries ShiftDown in its own
            // message and Shift going up no longer does.
            heldKeys_[key] = down;
            ShiftState shift = heldShift();
            if (down) {
                toggleLock(key);
                // Modifier keys make no character, hence code 0.
                PostKeyDown(0, key, shift, isModifier(key) ? 0 : charCodeForKey(key, shift));
            } else
                PostKeyUp(0, key, shift);
            return;
        }
        case Action::Type:
            PostTypedText(0, step.text);
            return;
        case Action::Focus: {
            TWindow& w = control(step);
            if (usable(w)) PostInput(messageTo(w, MsgType::SetFocus));
            return;
        }
        case Action::Click:
            clickControl(step);
            return;
        case Action::Set: {
            TWindow& w = control(step);
            if (w.kind() != WindowKind::Edit && w.kind() != WindowKind::ComboBox)
                fail(ActionFailed, describeWindow(w) + " is no edit or combo box");
            if (!usable(w)) return;
            Message msg = messageTo(w, MsgType::SetText);
            msg.text = step.text;
            PostInput(std::move(msg));
            return;
        }
        case Action::Check: {
            TWindow& w = control(step);
            auto* box = dynamic_cast<TCheckBox*>(&w);
            if (!box) fail(ActionFailed, describeWindow(w) + " is no check box or radio button");
            const bool checked = box->GetCheck() == BF_CHECKED;
            // A box already in the wanted state gets no click, since a click would change it. This
            // test precedes usable, so a disabled box that is already right logs no refusal.
            if (checked == step.flag) return;
            // Clicking a radio button can only choose it, so clearing one is an error in the
            // script.
            if (!step.flag && w.kind() == WindowKind::RadioButton)
                fail(ActionFailed,
                     describeWindow(w) + " is a radio button: clear it by choosing another");
            if (usable(w)) PostInput(messageTo(w, MsgType::Click));
            return;
        }
        case Action::Select: {
            TWindow& w = control(step);
            // Looked up before usable, so a wrong item name fails the step even when the control
            // is disabled.
            const int index = itemIndex(w, step);
            if (!usable(w)) return;
            Message msg = messageTo(w, MsgType::SelectItem);
            msg.item = index;
            PostInput(std::move(msg));
            // A combo box with a drop-down list also has to close it after the choice. The Simple
            // type shows its list permanently and gets no CloseUp.
            if (auto* combo = dynamic_cast<TComboBox*>(&w);
                combo && combo->GetType() != TComboBox::Type::Simple)
                PostInput(messageTo(w, MsgType::CloseUp));
            return;
        }
        case Action::DoubleClick: {
            TWindow& w = control(step);
            // A non-zero number2 says the step names an item; without one the message carries -1.
            const int index = step.number2 ? itemIndex(w, step) : -1;
            if (!usable(w)) return;
            Message msg = messageTo(w, MsgType::DoubleClick);
            msg.item = index;
            msg.shift = heldShift();
            PostInput(std::move(msg));
            return;
        }
        case Action::ClickCell:
        case Action::DoubleClickCell:
        case Action::DragCells:
            cellMouse(step);
            return;
        case Action::Menu:
            chooseMenu(step);
            return;
        case Action::Highlight:
            highlightMenu(step);
            return;
        case Action::Toolbar:
        case Action::Hover:
            toolbarAction(step);
            return;
        case Action::Idle:
            // Each pass is one wait with nothing to do.
            for (int i = 1; i < step.number; ++i) then([] {});
            return;
        case Action::Close: {
            TWindow* active = activeWindow();
            if (!active) fail(ActionFailed, "no window is open");
            PostInput(messageTo(*active, MsgType::Close));
            return;
        }
        case Action::Mouse: {
            // Without a named control the move goes to the main window, even when a dialog is
            // open. The flag selects a move over the non-client area.
            TWindow& target = step.hasControl ? control(step) : static_cast<TWindow&>(mainFrame());
            Message msg = messageTo(target, step.flag ? MsgType::NcMouseMove : MsgType::MouseMove);
            msg.shift = heldShift();
            PostInput(std::move(msg));
            return;
        }
        case Action::PrintTo: {
            // The print layer reads the folder from the environment.
            namespace fs = std::filesystem;
            std::error_code ec;
            const fs::path folder = fs::absolute(step.text, ec);
            // Makes only the last folder of the path, so its parent must exist. A folder that is
            // already there is used as it is.
            if (!ec && !fs::is_directory(folder)) fs::create_directory(folder, ec);
            if (ec || !fs::is_directory(folder))
                fail(ActionFailed, "cannot print into " + quote(step.text) + ": " +
                                       (ec ? ec.message() : std::string("not a folder")));
            ::setenv(kPrintFolderVariable, folder.string().c_str(), 1);
            return;
        }
        case Action::Clipboard:
            // Takes effect immediately, unlike the actions that post a message.
            clipboard::setText(step.text);
            return;
        case Action::Resize: {
            Message msg = messageTo(mainFrame(), MsgType::Size);
            msg.x = step.number;
            msg.y = step.number2;
            PostInput(std::move(msg));
            return;
        }
        default:
            fail(ActionFailed, "this action cannot run here");
    }
}

int ScriptRunner::itemIndex(TWindow& w, const Step& step) {
    const std::vector<std::string>* items = nullptr;
    if (auto* list = dynamic_cast<TListBox*>(&w)) items = &list->Items();
    if (auto* combo = dynamic_cast<TComboBox*>(&w)) items = &combo->Items();
    if (!items) fail(ActionFailed, describeWindow(w) + " is no list or combo box");
    // With the flag set the step gives a zero-based index; otherwise it gives the item's text.
    if (step.flag) {
        if (step.number >= static_cast<int>(items->size()))
            fail(ActionFailed, describeWindow(w) + " has " + std::to_string(items->size()) +
                                   " items, none at index " + std::to_string(step.number));
        return step.number;
    }
    // The text must match exactly, case included, and the first of several equal items is taken.
    for (size_t i = 0; i < items->size(); ++i)
        if ((*items)[i] == step.text) return static_cast<int>(i);
    fail(ActionFailed, describeWindow(w) + " has no item " + quote(step.text));
}

void ScriptRunner::clickControl(const Step& step) {
    TWindow& w = control(step);
    if (!usable(w)) return;
    Message click = messageTo(w, MsgType::Click);
    if (!step.flag) {
        click.shift = heldShift();
        PostInput(std::move(click));
        return;
    }
    // Ctrl+click: the Ctrl key is down around the click.
    const bool alreadyHeld = heldKeys_[vk::Control];
    // Posts Ctrl down, the click, then Ctrl up, so the program sees the key held during the click.
    // If an earlier step holds Ctrl, only the click is posted and the key stays down.
    if (!alreadyHeld) PostKeyDown(0, vk::Control, heldShift() | CtrlDown, 0);
    click.shift = heldShift() | CtrlDown;
    PostInput(std::move(click));
    if (!alreadyHeld) PostKeyUp(0, vk::Control, heldShift());
}

void ScriptRunner::chooseMenu(const Step& step) {
    TFrameWindow& frame = mainFrame();
    MenuTarget target;
    std::string error;
    // Found before the frame is tested, so an unknown menu name fails the step while a disabled
    // window merely logs a refusal.
    if (!findMenuItem(frame.GetMenu(), step.command, target, error)) fail(ActionFailed, error);
    if (target.popup)
        fail(ActionFailed, "\"" + target.text + "\" opens a popup; name an item in it");
    if (!frame.IsWindowEnabled()) {
        transcript_.line("refused: menu " + std::to_string(target.command) + " " +
                         quote(target.text) + ": the main window is disabled");
        return;
    }
    // Opening the menu lets the program bring its items up to date; the
    // item is then chosen, unless it is grayed.
    SendMessage(messageTo(frame, MsgType::InitMenu));
    if (frame.GetMenu().IsGrayed(target.command)) {
        transcript_.line("refused: menu " + std::to_string(target.command) + " " +
                         quote(target.text) + " is grayed");
        // A MenuSelect with no item filled in tells the frame that the menu has closed, which
        // balances the InitMenu sent above.
        Message close = messageTo(frame, MsgType::MenuSelect);
        SendMessage(close);
        return;
    }
    PostCommand(frame.GetHandle(), target.command);
}

void ScriptRunner::highlightMenu(const Step& step) {
    TFrameWindow& frame = mainFrame();
    MenuTarget target;
    std::string error;
    if (!findMenuItem(frame.GetMenu(), step.command, target, error)) fail(ActionFailed, error);
    // The continuation below keeps the handle instead of the reference, because the frame may be
    // gone by the time it runs.
    const WindowHandle handle = frame.GetHandle();
    // A key pressed while the menu is open goes to the menu; the program
    // sees it only as held.
    const int key = step.keys.empty() ? 0 : step.keys[0].vk;
    // Changes the key state without posting a key message. Both the message state and the physical
    // state are set, and the continuation must undo both or the key would stay down for later
    // steps.
    if (key) {
        keyState().messageDown(key);
        keyState().physicalDown(key);
    }
    PostInput(messageTo(frame, MsgType::InitMenu));
    Message select = messageTo(frame, MsgType::MenuSelect);
    select.id = target.command;
    select.popup = target.popup;
    PostInput(select);
    Message idle = messageTo(frame, MsgType::MenuIdle);
    idle.item = MenuIdleSourceMenu;
    // A popup has no command of its own, so the idle message carries 0 for it.
    idle.id = target.popup ? 0 : target.command;
    PostInput(idle);
    // The user moves away: the menu closes, unless the program chose an item.
    then([handle, key] {
        if (key) {
            keyState().messageUp(key);
            keyState().physicalUp(key);
        }
        // The cast gives null if the window no longer exists, and then nothing is posted. A menu
        // that has closed by itself gets no second closing message.
        auto* f = dynamic_cast<TFrameWindow*>(WindowFromHandle(handle));
        if (f && f->IsMenuOpen()) {
            Message close;
            close.type = MsgType::MenuSelect;
            close.target = handle;
            PostInput(close);
        }
    });
}

void ScriptRunner::toolbarAction(const Step& step) {
    auto* frame = dynamic_cast<TDecoratedFrame*>(&mainFrame());
    TControlBar* bar = frame ? frame->GetToolBar() : nullptr;
    if (!bar) fail(ActionFailed, "the main window has no tool bar");
    int command = step.command.id.value_or(0);
    // A step that gives no command number names a menu item, and the tool-bar button with the same
    // command is used.
    if (!step.command.id) {
        MenuTarget target;
        std::string error;
        if (!findMenuItem(frame->GetMenu(), step.command, target, error)) fail(ActionFailed, error);
        command = target.command;
    }
    int index = -1;
    // The index is a position among all gadgets, not among buttons alone: with a button, a
    // separator and a button, the last one is 2.
    const auto& gadgets = bar->Gadgets();
    for (size_t i = 0; i < gadgets.size(); ++i)
        if (gadgets[i].kind == Gadget::Kind::Button && gadgets[i].command == command) {
            index = static_cast<int>(i);
            break;
        }
    if (index < 0)
        fail(ActionFailed, "the tool bar has no button for command " + std::to_string(command));
    Message msg =
        messageTo(*bar, step.action == Action::Hover ? MsgType::MouseMove : MsgType::Click);
    msg.item = index;
    // Only a press is refused on a disabled button; hovering over one is still posted.
    if (step.action == Action::Toolbar) {
        if (!gadgets[index].enabled || !bar->IsWindowEnabled() || !frame->IsWindowEnabled()) {
            transcript_.line("refused: tool-bar button " + std::to_string(command) +
                             " is disabled");
            return;
        }
        // The mouse comes to rest on the button before it is pressed.
        Message hover = messageTo(*bar, MsgType::MouseMove);
        hover.item = index;
        PostInput(hover);
    }
    PostInput(std::move(msg));
}

}  // namespace platform::script
