/*
 * Builds a dialog window from its resource, runs it modally or modelessly, and handles its
 * keyboard. createWindow prepares the controls and then calls the base Create; AfterCreate leads
 * through EvInitDialog to SetupWindow, which fills the bound controls. Execute stays in the
 * application's modal loop until the dialog ends, then destroys the window and returns result_.
 * Button clicks, Enter, Esc and a host close meet in EvNotify, which calls CmOk or CmCancel. The
 * order of the children matters: tab stops, labels and radio groups are all found by it.
 */
#include "platform/core/dialog.h"

#include <memory>

#include "platform/core/application.h"
#include "platform/core/combo_box.h"
#include "platform/core/edit.h"
#include "platform/core/host.h"
#include "platform/core/library_control.h"
#include "platform/core/list_box.h"
#include "platform/core/progress_bar.h"
#include "platform/core/static_text.h"

namespace platform {
namespace {

// Rounds to the nearest integer, halves away from zero: 5 * 6 / 4 becomes (30 + 2) / 4 = 8, and -5
// * 6 / 4 becomes (-30 - 2) / 4 = -8. The product is 64-bit, so the multiplication cannot overflow
// an int. The denominator must be positive.
int mulDiv(int value, int numerator, int denominator) {
    long long product = static_cast<long long>(value) * numerator;
    return static_cast<int>((product + (product >= 0 ? denominator / 2 : -denominator / 2)) /
                            denominator);
}

// Serves resource entries that no existing child object claims; createWindow then passes the entry
// to the new control through ApplyResource.
TControl* makeControl(TWindow* parent, const ControlResource& res) {
    switch (res.kind) {
        case ControlKind::Edit:
            return new TEdit(parent, res.id);
        case ControlKind::ListBox:
            return new TListBox(parent, res.id);
        case ControlKind::ComboBox:
            return new TComboBox(parent, res.id);
        case ControlKind::Button:
            return new TButton(parent, res.id);
        case ControlKind::CheckBox:
            return new TCheckBox(parent, res.id);
        case ControlKind::RadioButton:
            return new TRadioButton(parent, res.id);
        case ControlKind::GroupBox:
            return new TGroupBox(parent, res.id);
        case ControlKind::Static:
            return new TStatic(parent, res.id);
        case ControlKind::ProgressBar:
            return new TProgressBar(parent, res.id);
        case ControlKind::Library:
            return new TVbxControl(parent, res.id);
    }
    return nullptr;
}

bool isKeyboard(const Message& msg) {
    return msg.type == MsgType::KeyDown || msg.type == MsgType::KeyUp || msg.type == MsgType::Char;
}

}  // namespace

TDialog::TDialog(TWindow* parent, int resourceId)
    : TWindow(parent, {}, WindowKind::Dialog), resourceId_(resourceId) {
    // Starts hidden; Create or Execute shows the window once it is complete.
    SetStyle(GetStyle() & ~style::Visible);
}

TDialog::~TDialog() {
    // Runs while the object is still a TDialog; from the base destructor, virtual calls would no
    // longer reach this class.
    Destroy();
}

const DialogResource* TDialog::Resource() const {
    return resources().dialog(resourceId_);
}

Rect TDialog::ToPixels(const Rect& du) const {
    const DialogResource* res = Resource();
    DialogBaseUnits base = res ? currentHost().dialogBaseUnits(res->fontFace, res->fontPointSize)
                               : currentHost().dialogBaseUnits("MS Sans Serif", 8);
    return {mulDiv(du.x, base.avgCharWidth, 4), mulDiv(du.y, base.charHeight, 8),
            mulDiv(du.width, base.avgCharWidth, 4), mulDiv(du.height, base.charHeight, 8)};
}

bool TDialog::createWindow(bool modal) {
    // An open window counts as success and keeps its state; Execute must therefore test IsWindow
    // itself before calling.
    if (IsWindow()) return true;
    const DialogResource* res = Resource();
    if (!res) return false;
    modal_ = modal;
    // Reset before the window exists, because SetupWindow may already call EndDialog and that
    // result must survive until Execute looks at it.
    ended_ = false;
    result_ = 0;
    // A caption set before opening wins over the one in the resource.
    if (GetText().empty()) setTextSilently(res->caption);
    SetFont(FontOfPoints(res->fontFace, res->fontPointSize), false);
    setRectSilently(ToPixels(res->place));
    SetStyle(res->style & ~style::Visible);
    // When the dialog is opened again, each entry gets the same control object as last time,
    // matched by index. If the counts differ, the list is built afresh.
    const bool again = resourceControls_.size() == res->controls.size();
    if (!again) resourceControls_.clear();
    for (std::size_t i = 0; i < res->controls.size(); ++i) {
        const ControlResource& c = res->controls[i];
        TControl* control = again ? resourceControls_[i] : nullptr;
        // A child object made beforehand with the entry's id takes that entry, so a program's own
        // typed and bound controls are used. Entries with id -1 are not matched this way.
        if (!control && c.id != -1)
            for (TWindow* child : Children()) {
                auto* candidate = dynamic_cast<TControl*>(child);
                if (candidate && candidate->GetId() == c.id && !candidate->IsWindow()) {
                    control = candidate;
                    break;
                }
            }
        if (!control) control = makeControl(this, c);
        if (!again) resourceControls_.push_back(control);
        control->ApplyResource(c, ToPixels(c.place));
        // Puts the children in resource order, whatever order the program made its objects in.
        // Tab, label mnemonics and radio groups depend on it.
        moveChildToEnd(control);
    }
    if (!TWindow::Create()) return false;
    TWindow* focus = GetFocus();
    bool focusInside = false;
    // Focus may have been placed on a control while the window was being created. Walking up the
    // parents finds that case, and the choice is kept.
    for (TWindow* w = focus; w; w = w->Parent())
        if (w == this) focusInside = true;
    if (!focusInside) FocusNextTabStop(*this, false);
    return true;
}

bool TDialog::Create() {
    if (!createWindow(false)) return false;
    // Asks the resource, since createWindow removed Visible from the window's own style.
    const DialogResource* res = Resource();
    if (res && (res->style & style::Visible)) Show(true);
    return true;
}

int TDialog::Execute() {
    TApplication* app = GetApplicationObject();
    // The window that had the focus gets it back once the dialog is gone.
    TWindow* focused = GetFocus();
    // The focused window may be gone when the dialog ends, so its handle is looked up again
    // afterwards and the old pointer is never dereferenced then.
    WindowHandle focusedHandle = focused ? focused->GetHandle() : WindowHandle{};
    if (!app || IsWindow() || !createWindow(true)) return -1;
    // If EndDialog already ran during setup, the dialog is neither shown nor run, and its result
    // is returned directly.
    if (!ended_) {
        Show(true);
        app->RunModal(*this);
    }
    Destroy();
    modal_ = false;
    // Focus is given back only if nothing holds it now, so a window focused in the meantime keeps
    // it.
    if (TWindow* back = focused ? WindowFromHandle(focusedHandle) : nullptr; back && !GetFocus())
        back->SetFocus();
    return result_;
}

// An override that calls this first finds the bound controls already filled.
void TDialog::SetupWindow() {
    TWindow::SetupWindow();
    TransferData(TransferDirection::SetData);
}

void TDialog::EvInitDialog() {
    SetupWindow();
}

// Reaches direct children only, and skips controls without a binding.
void TDialog::TransferData(TransferDirection direction) {
    for (TWindow* child : Children())
        if (auto* control = dynamic_cast<TControl*>(child); control && control->HasTransfer())
            control->Transfer(direction);
}

// A modal dialog is only marked as ended here and its window stays until Execute destroys it. A
// modeless one loses its window at once, so callers must finish with the controls before calling
// this.
void TDialog::EndDialog(int result) {
    result_ = result;
    ended_ = true;
    if (!modal_) Destroy();
}

void TDialog::CloseWindow(int result) {
    if (CanClose()) EndDialog(result);
}

// CanClose comes before the transfer, so a refused OK leaves the bound fields untouched. The
// transfer comes before EndDialog, which may destroy the window.
void TDialog::CmOk() {
    if (!CanClose()) return;
    TransferData(TransferDirection::GetData);
    EndDialog(IDOK);
}

// CanClose is not asked, so input that fails its checks cannot keep the user from cancelling.
void TDialog::CmCancel() {
    EndDialog(IDCANCEL);
}

TWindow* TDialog::DefaultButton() const {
    for (TWindow* child : Children())
        if (child->kind() == WindowKind::Button && child->HasStyle(style::DefaultButton))
            return child;
    return nullptr;
}

// The base gets the notification first; if it reports it handled, even a click on OK or Cancel
// goes no further.
bool TDialog::EvNotify(int controlId, Notification code) {
    if (TWindow::EvNotify(controlId, code)) return true;
    if (code != Notification::Clicked) return false;
    if (controlId == IDOK) {
        CmOk();
        return true;
    }
    if (controlId == IDCANCEL) {
        CmCancel();
        return true;
    }
    return false;
}

void TDialog::Dispatch(const Message& msg) {
    // Sent as a click on Cancel, so an override of EvNotify or CmCancel sees a host close as well.
    if (msg.type == MsgType::Close) {
        EvNotify(IDCANCEL, Notification::Clicked);
        return;
    }
    TWindow::Dispatch(msg);
}

// True means the key has been fully dealt with, including delivery to its control; false leaves
// the message to the caller.
bool TDialog::PreProcessMsg(const Message& msg) {
    if (!isKeyboard(msg) || !IsWindow()) return false;
    // A child dialog leaves the function keys to the windows around it, so
    // that the frame's accelerators (F9) work while the focus is inside it.
    if (HasStyle(style::Child) && msg.type == MsgType::KeyDown && msg.key >= vk::F1 &&
        msg.key <= vk::F1 + 23)
        return false;
    TWindow* target = WindowFromHandle(msg.target);
    if (!target) return false;
    // Alt together with Ctrl is left out: on Windows keyboards AltGr produces that pair to type
    // characters.
    if (msg.type == MsgType::KeyDown && (msg.shift & AltDown) && !(msg.shift & CtrlDown)) {
        // Alt with a control's mnemonic: a button is clicked, a label
        // gives the focus to the control after it, others take the focus.
        const auto& children = Children();
        for (std::size_t i = 0; i < children.size(); ++i) {
            TWindow* w = children[i];
            if (!w->IsWindow() || MnemonicOf(w->GetText()) != msg.key) continue;
            if (w->kind() == WindowKind::Static || w->kind() == WindowKind::GroupBox) {
                // Takes the first later child able to receive the focus, passing over further
                // labels and hidden or disabled controls.
                for (std::size_t j = i + 1; j < children.size(); ++j)
                    if (children[j]->IsWindowVisible() && children[j]->IsWindowEnabled() &&
                        children[j]->TakesFocus()) {
                        children[j]->SetFocus();
                        break;
                    }
            } else if (w->IsWindowVisible() && w->IsWindowEnabled()) {
                w->SetFocus();
                if (auto* b = dynamic_cast<TButton*>(w)) b->Click();
            }
            // The first matching text consumes the key even when its control is hidden or
            // disabled; later controls with the same mnemonic are not tried.
            return true;
        }
    }
    if (msg.type == MsgType::KeyDown && !(msg.shift & (CtrlDown | AltDown))) {
        if (msg.key == vk::Tab) {
            FocusNextTabStop(*this, (msg.shift & ShiftDown) != 0);
            return true;
        }
        const bool editWantsEnter = target->kind() == WindowKind::Edit &&
                                    target->HasStyle(style::MultiLine) &&
                                    target->HasStyle(style::WantReturn);
        if (msg.key == vk::Return && !editWantsEnter) {
            // A focused button goes before the default button. With neither, Enter acts as a click
            // on OK although no such control exists.
            TWindow* button = target->kind() == WindowKind::Button && target->Parent() == this
                                  ? target
                                  : DefaultButton();
            if (auto* b = dynamic_cast<TButton*>(button))
                b->Click();
            else if (!button)
                EvNotify(IDOK, Notification::Clicked);
            return true;
        }
        const bool arrow =
            msg.key == vk::Left || msg.key == vk::Up || msg.key == vk::Right || msg.key == vk::Down;
        if (arrow && target->kind() == WindowKind::RadioButton && target->Parent() == this) {
            // Arrows move to the next radio button of the group and choose it.
            const auto& children = Children();
            std::size_t at = 0;
            while (at < children.size() && children[at] != target) ++at;
            // The group runs from the nearest child at or before the target with the Group style
            // up to the next child that has it. For A (Group), B, C, D (Group) and target C, first
            // becomes 0 and last 3, giving A, B and C.
            std::size_t first = at, last = at + 1;
            while (first > 0 && !children[first]->HasStyle(style::Group)) --first;
            while (last < children.size() && !children[last]->HasStyle(style::Group)) ++last;
            std::vector<TRadioButton*> group;
            for (std::size_t i = first; i < last; ++i)
                if (auto* r = dynamic_cast<TRadioButton*>(children[i]);
                    r && r->IsWindowVisible() && r->IsWindowEnabled())
                    group.push_back(r);
            const bool back = msg.key == vk::Left || msg.key == vk::Up;
            for (std::size_t i = 0; i < group.size(); ++i)
                if (group[i] == target) {
                    // Wraps at both ends: in a group of three, Right from index 2 gives (2 + 1) %
                    // 3 = 0, and Left from 0 gives (0 + 2) % 3 = 2.
                    TRadioButton* next = group[(i + (back ? group.size() - 1 : 1)) % group.size()];
                    next->SetFocus();
                    next->Click();
                    break;
                }
            return true;
        }
        if (msg.key == vk::Escape) {
            TWindow* cancel = GetDlgItem(IDCANCEL);
            // A disabled Cancel control blocks Esc, while a dialog without one can still be
            // cancelled.
            if (!cancel || cancel->IsWindowEnabled()) EvNotify(IDCANCEL, Notification::Clicked);
            return true;
        }
    }
    // Tab, Esc and Enter were acted on as key downs, so the characters that follow them are
    // dropped. Only a multi-line edit still receives 13, which it turns into a line break.
    const bool ownKey =
        msg.type == MsgType::Char && (msg.key == 9 || msg.key == 27 ||
                                      (msg.key == 13 && !(target->kind() == WindowKind::Edit &&
                                                          target->HasStyle(style::MultiLine))));
    if (ownKey) return true;
    if (TApplication* app = GetApplicationObject()) app->TranslateKey(msg);
    // The key is delivered here and reported as taken, so the caller must not dispatch it a second
    // time.
    target->Dispatch(msg);
    return true;
}

void FocusNextTabStop(TWindow& dialog, bool backward) {
    std::vector<TWindow*> stops;
    for (TWindow* child : dialog.Children())
        if (child->IsWindow() && child->IsWindowVisible() && child->IsWindowEnabled() &&
            child->HasStyle(style::TabStop))
            stops.push_back(child);
    // With no tab stop available, any visible, enabled child that accepts the focus will do.
    if (stops.empty())
        for (TWindow* child : dialog.Children())
            if (child->IsWindow() && child->IsWindowVisible() && child->IsWindowEnabled() &&
                child->TakesFocus())
                stops.push_back(child);
    if (stops.empty()) {
        dialog.SetFocus();  // nothing in it takes the focus: the dialog's keys still reach it
        return;
    }
    TWindow* focus = GetFocus();
    auto focusOn = [](TWindow* w) {
        w->SetFocus();
        if (auto* edit = dynamic_cast<TEdit*>(w))
            edit->SetSelection(0, -1);  // as typing replaces it
    };
    // The value stops.size() means that no stop holds the focus. Looking through the parents lets
    // focus inside a compound control count as focus on that control.
    std::size_t at = stops.size();
    for (std::size_t i = 0; i < stops.size(); ++i)
        for (TWindow* w = focus; w; w = w->Parent())
            if (w == stops[i]) at = i;
    // Without a current stop, forward starts at the first and backward at the last. Adding the
    // size before subtracting 1 keeps the unsigned index from wrapping: from 0 of 3, backward
    // gives 2.
    std::size_t next;
    if (at == stops.size())
        next = backward ? stops.size() - 1 : 0;
    else
        next = backward ? (at + stops.size() - 1) % stops.size() : (at + 1) % stops.size();
    focusOn(stops[next]);
}

// In "Save && &Exit" the doubled sign is skipped as a pair and the result is 'E'. A trailing '&'
// has no character after it and is ignored. Letters become upper case to match key codes; other
// characters are returned as they are.
int MnemonicOf(const std::string& text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        unsigned char c = static_cast<unsigned char>(text[i + 1]);
        return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c;
    }
    return 0;
}

}  // namespace platform
