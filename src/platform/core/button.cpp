#include "platform/core/button.h"

#include "platform/core/virtual_keys.h"

namespace platform {

TButton::TButton(TWindow* parent, int resourceId)
    : TControl(parent, resourceId, WindowKind::Button) {
    SetStyle(GetStyle() | style::TabStop);
}

TButton::TButton(TWindow* parent, int id, const std::string& text, const Rect& place,
                 bool isDefault)
    : TControl(parent, id, WindowKind::Button, text, place,
               style::Visible | style::TabStop | (isDefault ? style::DefaultButton : 0)) {}

void TButton::Click() {
    if (!IsWindow() || !IsWindowEnabled() || !IsWindowVisible()) return;
    notifyParent(Notification::Clicked);
}

void TButton::Dispatch(const Message& msg) {
    if (msg.type == MsgType::Click) {
        if (IsWindowEnabled() && IsWindowVisible()) SetFocus();
        Click();
        return;
    }
    TControl::Dispatch(msg);
}

void TButton::EvKeyDown(int key, ShiftState) {
    if (key == vk::Space) Click();
}

TCheckBox::TCheckBox(TWindow* parent, int resourceId) : TButton(parent, resourceId) {
    setKind(WindowKind::CheckBox);
}

TCheckBox::TCheckBox(TWindow* parent, int id, const std::string& text, const Rect& place)
    : TButton(parent, id, text, place) {
    setKind(WindowKind::CheckBox);
}

void TCheckBox::SetCheck(std::uint16_t state) {
    if (state > BF_GRAYED) state = BF_CHECKED;
    if (state == check_) return;
    check_ = state;
    changed(WindowChange::Content);
}

void TCheckBox::Toggle() {
    SetCheck(check_ == BF_CHECKED ? BF_UNCHECKED : BF_CHECKED);
}

void TCheckBox::Click() {
    if (!IsWindow() || !IsWindowEnabled() || !IsWindowVisible()) return;
    Toggle();
    TButton::Click();
}

void TCheckBox::Transfer(TransferDirection direction) {
    if (!field_) return;
    if (direction == TransferDirection::SetData)
        SetCheck(*field_);
    else
        *field_ = GetCheck();
}

TRadioButton::TRadioButton(TWindow* parent, int resourceId, TWindow* group)
    : TCheckBox(parent, resourceId), groupBox_(group) {
    setKind(WindowKind::RadioButton);
}

TRadioButton::TRadioButton(TWindow* parent, int id, const std::string& text, const Rect& place,
                           TWindow* group)
    : TCheckBox(parent, id, text, place), groupBox_(group) {
    setKind(WindowKind::RadioButton);
}

void TRadioButton::Click() {
    if (!IsWindow() || !IsWindowEnabled() || !IsWindowVisible()) return;
    SetCheck(BF_CHECKED);
    if (TWindow* parent = Parent()) {
        const auto& siblings = parent->Children();
        std::size_t self = 0;
        while (self < siblings.size() && siblings[self] != this) ++self;
        std::size_t first = 0, last = siblings.size();
        if (!groupBox_) {
            first = self;
            while (first > 0 && !siblings[first]->HasStyle(style::Group)) --first;
            last = self + 1;
            while (last < siblings.size() && !siblings[last]->HasStyle(style::Group)) ++last;
        }
        for (std::size_t i = first; i < last; ++i) {
            auto* other = dynamic_cast<TRadioButton*>(siblings[i]);
            if (!other || other == this || (groupBox_ && other->groupBox_ != groupBox_)) continue;
            other->SetCheck(BF_UNCHECKED);
        }
    }
    TButton::Click();
}

TGroupBox::TGroupBox(TWindow* parent, int resourceId)
    : TControl(parent, resourceId, WindowKind::GroupBox) {}

TGroupBox::TGroupBox(TWindow* parent, int id, const std::string& text, const Rect& place)
    : TControl(parent, id, WindowKind::GroupBox, text, place, style::Visible) {}

}  // namespace platform
