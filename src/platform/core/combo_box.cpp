#include "platform/core/combo_box.h"

#include <algorithm>

#include "platform/core/text_limit.h"
#include "platform/core/virtual_keys.h"

namespace platform {

TComboBox::TComboBox(TWindow* parent, int resourceId, unsigned textLimit)
    : TControl(parent, resourceId, WindowKind::ComboBox), limit_(textLimit) {
    SetStyle(GetStyle() | style::TabStop | style::DropDown);
}

TComboBox::TComboBox(TWindow* parent, int id, const Rect& place, Type type, unsigned textLimit, bool sorted)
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
    if (selected_ >= index) ++selected_;
    changed(WindowChange::Content);
    return index;
}

int TComboBox::InsertString(const std::string& item, int index) {
    index = items_.InsertAt(item, index);
    if (selected_ >= index) ++selected_;
    changed(WindowChange::Content);
    return index;
}

bool TComboBox::DeleteString(int index) {
    if (!items_.Delete(index)) return false;
    if (selected_ == index) selected_ = -1;
    else if (selected_ > index) --selected_;
    changed(WindowChange::Content);
    return true;
}

void TComboBox::ClearList() {
    items_.Clear();
    selected_ = -1;
    changed(WindowChange::Content);
}

void TComboBox::SetText(const std::string& text) {
    if (GetType() == Type::DropDownList) {
        // Only an item's text can show; an unknown text clears the selection.
        int index = items_.FindExact(text);
        selected_ = index;
        setTextSilently(index >= 0 ? items_.At(index) : std::string());
        changed(WindowChange::Text);
        changed(WindowChange::Content);
        return;
    }
    TControl::SetText(text);
}

bool TComboBox::SetSelIndex(int index) {
    if (index < -1 || index >= GetCount()) return false;
    selected_ = index;
    setTextSilently(index >= 0 ? items_.At(index) : std::string());
    changed(WindowChange::Text);
    changed(WindowChange::Content);
    return true;
}

std::string TComboBox::GetSelString() const { return items_.At(selected_); }

int TComboBox::GetSelString(char* buffer, int size) const {
    if (selected_ < 0) {
        detail::copyOut(std::string(), buffer, size);
        return -1;
    }
    return detail::copyOut(GetSelString(), buffer, size);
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

void TComboBox::BindTransfer(char* buffer, int size) {
    field_ = buffer;
    fieldSize_ = size;
    stringField_ = nullptr;
}

void TComboBox::BindTransfer(std::string* text) {
    stringField_ = text;
    field_ = nullptr;
}

void TComboBox::Transfer(TransferDirection direction) {
    if (direction == TransferDirection::SetData) {
        if (field_) SetText(detail::copyIn(field_, fieldSize_));
        else if (stringField_) SetText(*stringField_);
    } else {
        if (field_) detail::copyOut(GetText(), field_, fieldSize_);
        else if (stringField_) *stringField_ = GetText();
    }
}

void TComboBox::EvChar(int charCode, ShiftState) {
    if (GetType() == Type::DropDownList) {
        if (charCode < 32 || charCode >= 256) return;
        int index = items_.Find(std::string(1, static_cast<char>(charCode)), selected_);
        if (index >= 0 && index != selected_ && SetSelIndex(index)) notifyParent(Notification::SelChange);
        return;
    }
    std::string text = GetText();
    if (charCode == 8) {
        if (text.empty()) return;
        text.pop_back();
    } else if (charCode >= 32 && charCode != 127 && charCode < 256) {
        if (text.size() + 1 > detail::roomOf(limit_, text.size() + 1)) return;
        text.push_back(static_cast<char>(charCode));
    } else {
        return;
    }
    TControl::SetText(text);
    notifyParent(Notification::Change);
}

void TComboBox::EvKeyDown(int key, ShiftState) {
    if ((key != vk::Up && key != vk::Down) || GetCount() == 0) return;
    int next = selected_ < 0 ? 0 : selected_ + (key == vk::Up ? -1 : 1);
    next = std::clamp(next, 0, GetCount() - 1);
    if (next != selected_ && SetSelIndex(next)) notifyParent(Notification::SelChange);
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
                if (dropped_) notifyParent(Notification::DropDown);
                else notifyParent(Notification::CloseUp);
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
            TControl::SetText(detail::cutTo(msg.text, limit_));
            notifyParent(Notification::Change);
            return;
        default: break;
    }
    TControl::Dispatch(msg);
}

}  // namespace platform
