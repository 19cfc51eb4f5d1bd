#include "platform/core/combo_box.h"

#include <algorithm>

#include "platform/core/text_limit.h"
#include "platform/core/virtual_keys.h"

namespace platform {

TComboBox::TComboBox(TWindow* parent, int resourceId, unsigned textLimit)
    : TControl(parent, resourceId, WindowKind::ComboBox), limit_(textLimit) {
    SetStyle(GetStyle() | style::TabStop | style::DropDown);
}

TComboBox::TComboBox(TWindow* parent, int id, const Rect& place, Type type, unsigned textLimit,
                     bool sorted)
    : TControl(parent, id, WindowKind::ComboBox, {}, place,
               style::Visible | style::TabStop | (sorted ? style::Sorted : 0) |
                   (type == Type::Simple     ? style::SimpleCombo
                    : type == Type::DropDown ? style::DropDown
                                             : style::DropDownList)),
      limit_(textLimit) {}

TComboBox::Type TComboBox::GetType() const {
    if (HasStyle(style::SimpleCombo)) return Type::Simple;
    if (HasStyle(style::DropDownList)) return Type::DropDownList;
    return Type::DropDown;
}

int TComboBox::AddString(const std::string& item) {
    int index = items_.Add(item, HasStyle(style::Sorted));
    changed(WindowChange::Content);
    return index;
}

int TComboBox::InsertString(const std::string& item, int index) {
    index = items_.InsertAt(item, index);
    changed(WindowChange::Content);
    return index;
}

bool TComboBox::DeleteString(int index) {
    if (!items_.Delete(index)) return false;
    changed(WindowChange::Content);
    return true;
}

void TComboBox::ClearList() {
    items_.Clear();
    changed(WindowChange::Content);
}

void TComboBox::showText(const std::string& text) {
    edit_.text = text;
    edit_.selStart = edit_.selEnd = edit_.anchor = static_cast<int>(text.size());
    TControl::SetText(text);
}

void TComboBox::typed(EditState state, EditOutcome outcome) {
    if (outcome == EditOutcome::None) return;
    edit_ = std::move(state);
    if (outcome == EditOutcome::Changed) {
        TControl::SetText(edit_.text);
        notifyParent(Notification::Change);
    }
    changed(WindowChange::Content);
}

void TComboBox::SetText(const std::string& text) {
    if (GetType() == Type::DropDownList) {
        // Only an item's text can show; an unknown text clears the selection.
        int index = items_.FindExact(text);
        items_.Select(index);
        showText(index >= 0 ? items_.At(index) : std::string());
        changed(WindowChange::Content);
        return;
    }
    showText(text);
}

bool TComboBox::SetSelIndex(int index) {
    if (!items_.Select(index)) return false;
    showText(index >= 0 ? items_.At(index) : std::string());
    changed(WindowChange::Content);
    return true;
}

std::string TComboBox::GetSelString() const {
    return items_.SelectedText();
}

int TComboBox::GetSelString(char* buffer, int size) const {
    return items_.CopySelected(buffer, size);
}

void TComboBox::ShowList(bool show) {
    if (GetType() == Type::Simple || dropped_ == show) return;
    dropped_ = show;
    changed(WindowChange::Content);
}

int TComboBox::DirectoryList(unsigned what, const std::string& pattern) {
    auto entries = directoryListEntries(what, pattern);
    for (const auto& e : entries) items_.Add(e, HasStyle(style::Sorted));
    if (!entries.empty()) changed(WindowChange::Content);
    return static_cast<int>(entries.size());
}

void TComboBox::Transfer(TransferDirection direction) {
    if (!binding_.bound()) return;
    if (direction == TransferDirection::SetData)
        SetText(binding_.read());
    else
        binding_.write(GetText());
}

void TComboBox::EvChar(int charCode, ShiftState) {
    if (GetType() == Type::DropDownList) {
        if (charCode < 32 || charCode >= 256) return;
        const int selected = items_.Selected();
        int index = items_.Find(std::string(1, static_cast<char>(charCode)), selected);
        if (index >= 0 && index != selected && SetSelIndex(index))
            notifyParent(Notification::SelChange);
        return;
    }
    EditState state = edit_;
    state.text = GetText();
    EditOutcome outcome = editChar(state, charCode, EditRules{limit_, false, false});
    typed(std::move(state), outcome);
}

void TComboBox::EvKeyDown(int key, ShiftState shift) {
    if (key != vk::Up && key != vk::Down) {
        if (GetType() == Type::DropDownList) return;
        EditState state = edit_;
        state.text = GetText();
        EditOutcome outcome = editKeyDown(state, key, shift, EditRules{limit_, false, false});
        typed(std::move(state), outcome);
        return;
    }
    if (GetCount() == 0) return;
    const int selected = items_.Selected();
    int next = selected < 0 ? 0 : selected + (key == vk::Up ? -1 : 1);
    next = std::clamp(next, 0, GetCount() - 1);
    if (next != selected && SetSelIndex(next)) notifyParent(Notification::SelChange);
}

void TComboBox::Dispatch(const Message& msg) {
    const bool input = msg.type == MsgType::SelectItem || msg.type == MsgType::CloseUp ||
                       msg.type == MsgType::Click || msg.type == MsgType::SetText;
    if (input && !IsWindowEnabled()) return;
    switch (msg.type) {
        case MsgType::Click:
            if (IsWindowVisible()) SetFocus();
            if (GetType() != Type::Simple) {
                ShowList(!dropped_);
                if (dropped_)
                    notifyParent(Notification::DropDown);
                else
                    notifyParent(Notification::CloseUp);
            }
            return;
        case MsgType::SelectItem:
            if (SetSelIndex(msg.item)) notifyParent(Notification::SelChange);
            return;
        case MsgType::CloseUp:
            dropped_ = false;
            changed(WindowChange::Content);
            notifyParent(Notification::CloseUp);
            return;
        case MsgType::SetText:
            if (GetType() == Type::DropDownList) return;
            showText(detail::cutTo(msg.text, limit_));
            notifyParent(Notification::Change);
            return;
        default:
            break;
    }
    TControl::Dispatch(msg);
}

}  // namespace platform
