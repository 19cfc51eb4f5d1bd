#include "platform/core/edit.h"

#include <algorithm>
#include <cctype>

#include "platform/core/text_limit.h"
#include "platform/core/virtual_keys.h"
#include "platform/services/clipboard.h"

namespace platform {
namespace {

bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 && static_cast<unsigned char>(c) < 128; }

char lower(char c) {
    unsigned char u = static_cast<unsigned char>(c);
    return (u >= 'A' && u <= 'Z') ? static_cast<char>(u - 'A' + 'a') : c;
}

bool matchesAt(const std::string& text, std::size_t pos, const std::string& pattern, bool caseSensitive) {
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char a = text[pos + i];
        char b = pattern[i];
        if (caseSensitive ? a != b : lower(a) != lower(b)) return false;
    }
    return true;
}

bool wholeWordAt(const std::string& text, std::size_t pos, std::size_t len) {
    if (pos > 0 && isWordChar(text[pos - 1])) return false;
    if (pos + len < text.size() && isWordChar(text[pos + len])) return false;
    return true;
}

// Length of the line break that starts at pos (0 when none).
int breakAt(const std::string& text, int pos) {
    if (pos < 0 || pos >= static_cast<int>(text.size())) return 0;
    if (text[pos] == '\r' && pos + 1 < static_cast<int>(text.size()) && text[pos + 1] == '\n') return 2;
    if (text[pos] == '\n') return 1;
    return 0;
}

// Length of the line break that ends at pos (0 when none).
int breakBefore(const std::string& text, int pos) {
    if (pos <= 0 || pos > static_cast<int>(text.size()) || text[pos - 1] != '\n') return 0;
    return (pos >= 2 && text[pos - 2] == '\r') ? 2 : 1;
}

}  // namespace

TEdit::TEdit(TWindow* parent, int resourceId, unsigned textLimit)
    : TControl(parent, resourceId, WindowKind::Edit), limit_(textLimit) {
    SetStyle(GetStyle() | style::TabStop | style::Border);
}

TEdit::TEdit(TWindow* parent, int id, const std::string& text, const Rect& place, unsigned textLimit,
             bool multiLine)
    : TControl(parent, id, WindowKind::Edit, text, place,
               style::Visible | style::TabStop | style::Border | (multiLine ? style::MultiLine : 0)),
      limit_(textLimit) {}

void TEdit::ApplyResource(const ControlResource& resource, const Rect& pixels) {
    TControl::ApplyResource(resource, pixels);
    selStart_ = selEnd_ = anchor_ = 0;
}

void TEdit::SetText(const std::string& text) {
    setTextSilently(text);
    selStart_ = selEnd_ = anchor_ = 0;
    modified_ = false;
    changed(WindowChange::Text);
}

int TEdit::GetNumLines() const {
    if (!IsMultiLine()) return 1;
    return static_cast<int>(std::count(GetText().begin(), GetText().end(), '\n')) + 1;
}

int TEdit::GetLineIndex(int line) const {
    if (line < 0) return -1;
    if (!IsMultiLine()) return line == 0 ? 0 : -1;
    const std::string& text = GetText();
    int start = 0;
    for (int i = 0; i < line; ++i) {
        auto nl = text.find('\n', static_cast<std::size_t>(start));
        if (nl == std::string::npos) return -1;
        start = static_cast<int>(nl) + 1;
    }
    return start;
}

int TEdit::GetLineFromPos(int pos) const {
    if (!IsMultiLine()) return 0;
    const std::string& text = GetText();
    pos = std::clamp(pos, 0, static_cast<int>(text.size()));
    return static_cast<int>(std::count(text.begin(), text.begin() + pos, '\n'));
}

int TEdit::GetLineLength(int line) const {
    int start = GetLineIndex(line);
    if (start < 0) return -1;
    const std::string& text = GetText();
    if (!IsMultiLine()) return static_cast<int>(text.size());
    auto nl = text.find('\n', static_cast<std::size_t>(start));
    int end = nl == std::string::npos ? static_cast<int>(text.size()) : static_cast<int>(nl);
    if (end > start && nl != std::string::npos && text[end - 1] == '\r') --end;
    return end - start;
}

std::string TEdit::GetLine(int line) const {
    int start = GetLineIndex(line);
    if (start < 0) return {};
    return GetText().substr(static_cast<std::size_t>(start), static_cast<std::size_t>(GetLineLength(line)));
}

bool TEdit::GetLine(char* buffer, int size, int line) const {
    if (GetLineIndex(line) < 0) {
        detail::copyOut(std::string(), buffer, size);
        return false;
    }
    detail::copyOut(GetLine(line), buffer, size);
    return true;
}

bool TEdit::DeleteLine(int line) {
    int start = GetLineIndex(line);
    if (start < 0) return false;
    const std::string& text = GetText();
    int end = start + GetLineLength(line);
    if (int br = breakAt(text, end)) end += br;
    else start -= breakBefore(text, start);
    select(start, end, false);
    replaceSelection(std::string(), false);
    return true;
}

void TEdit::select(int start, int end, bool) {
    const int len = static_cast<int>(GetText().size());
    if (end < 0) end = len;
    if (start < 0) start = end;
    start = std::clamp(start, 0, len);
    end = std::clamp(end, 0, len);
    if (start > end) std::swap(start, end);
    if (start == selStart_ && end == selEnd_) return;
    selStart_ = start;
    selEnd_ = end;
    anchor_ = start;
    changed(WindowChange::Content);
}

void TEdit::SetSelection(int start, int end) { select(start, end, false); }

void TEdit::GetSelection(int& start, int& end) const {
    start = selStart_;
    end = selEnd_;
}

std::string TEdit::GetSelectedText() const {
    return GetText().substr(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selEnd_ - selStart_));
}

void TEdit::replaceSelection(const std::string& text, bool byUser) {
    std::string whole = GetText();
    whole.replace(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selEnd_ - selStart_), text);
    setTextSilently(std::move(whole));
    selStart_ = selEnd_ = anchor_ = selStart_ + static_cast<int>(text.size());
    modified_ = true;
    changed(WindowChange::Text);
    changed(WindowChange::Content);
    if (byUser) notifyParent(Notification::Change);
}

void TEdit::Insert(const std::string& text) {
    const std::size_t kept = GetText().size() - static_cast<std::size_t>(selEnd_ - selStart_);
    const std::size_t room = detail::roomOf(limit_, text.size() + kept);
    replaceSelection(text.substr(0, room > kept ? room - kept : 0), false);
}

int TEdit::Search(int startPos, const std::string& pattern, bool caseSensitive, bool wholeWord, bool up) {
    const std::string& text = GetText();
    if (pattern.empty() || pattern.size() > text.size()) return -1;
    const int len = static_cast<int>(text.size());
    const int plen = static_cast<int>(pattern.size());
    startPos = std::clamp(startPos, 0, len);
    auto accept = [&](int p) {
        return matchesAt(text, static_cast<std::size_t>(p), pattern, caseSensitive) &&
               (!wholeWord || wholeWordAt(text, static_cast<std::size_t>(p), pattern.size()));
    };
    int found = -1;
    if (up) {
        for (int p = std::min(startPos, len) - plen; p >= 0; --p)
            if (accept(p)) {
                found = p;
                break;
            }
    } else {
        for (int p = startPos; p + plen <= len; ++p)
            if (accept(p)) {
                found = p;
                break;
            }
    }
    if (found >= 0) select(found, found + plen, false);
    return found;
}

void TEdit::BindTransfer(char* buffer, int size) {
    field_ = buffer;
    fieldSize_ = size;
    stringField_ = nullptr;
}

void TEdit::BindTransfer(std::string* text) {
    stringField_ = text;
    field_ = nullptr;
}

void TEdit::Transfer(TransferDirection direction) {
    if (direction == TransferDirection::SetData) {
        if (field_) SetText(detail::copyIn(field_, fieldSize_));
        else if (stringField_) SetText(*stringField_);
    } else {
        if (field_) detail::copyOut(GetText(), field_, fieldSize_);
        else if (stringField_) *stringField_ = GetText();
    }
}

void TEdit::EvKeyDown(int key, ShiftState shift) {
    const std::string& text = GetText();
    const int len = static_cast<int>(text.size());
    const bool extend = (shift & ShiftDown) != 0;
    const int caret = (selStart_ == anchor_) ? selEnd_ : selStart_;
    auto moveTo = [&](int pos) {
        pos = std::clamp(pos, 0, len);
        if (extend) {
            int a = anchor_;
            selStart_ = std::min(a, pos);
            selEnd_ = std::max(a, pos);
            anchor_ = a;
        } else {
            selStart_ = selEnd_ = anchor_ = pos;
        }
        changed(WindowChange::Content);
    };
    switch (key) {
        case vk::Left:
            if (!extend && selStart_ != selEnd_) moveTo(selStart_);
            else moveTo(caret - std::max(1, breakBefore(text, caret)));
            break;
        case vk::Right:
            if (!extend && selStart_ != selEnd_) moveTo(selEnd_);
            else moveTo(caret + std::max(1, breakAt(text, caret)));
            break;
        case vk::Home: moveTo(GetLineIndex(GetLineFromPos(caret))); break;
        case vk::End: {
            int line = GetLineFromPos(caret);
            moveTo(GetLineIndex(line) + GetLineLength(line));
            break;
        }
        case vk::Up:
        case vk::Down: {
            if (!IsMultiLine()) break;
            int line = GetLineFromPos(caret);
            int column = caret - GetLineIndex(line);
            int target = line + (key == vk::Up ? -1 : 1);
            if (target < 0 || target >= GetNumLines()) break;
            moveTo(GetLineIndex(target) + std::min(column, GetLineLength(target)));
            break;
        }
        case vk::Delete:
            if (HasStyle(style::ReadOnly)) break;
            if (selStart_ == selEnd_) {
                if (selEnd_ >= len) break;
                selEnd_ += std::max(1, breakAt(text, selEnd_));
            }
            replaceSelection(std::string(), true);
            break;
        default: break;
    }
}

void TEdit::EvChar(int charCode, ShiftState) {
    const bool readOnly = HasStyle(style::ReadOnly);
    switch (charCode) {
        case 3:  // Ctrl+C
            if (selStart_ != selEnd_) clipboard::setText(GetSelectedText());
            return;
        case 24:  // Ctrl+X
            if (selStart_ == selEnd_ || readOnly) return;
            clipboard::setText(GetSelectedText());
            replaceSelection(std::string(), true);
            return;
        case 22: {  // Ctrl+V
            if (readOnly) return;
            auto pasted = clipboard::text();
            if (!pasted) return;
            std::string text = *pasted;
            if (!IsMultiLine()) text = text.substr(0, text.find_first_of("\r\n"));
            const std::size_t kept = GetText().size() - static_cast<std::size_t>(selEnd_ - selStart_);
            const std::size_t room = detail::roomOf(limit_, text.size() + kept);
            replaceSelection(text.substr(0, room > kept ? room - kept : 0), true);
            return;
        }
        case 8:  // Backspace
            if (readOnly) return;
            if (selStart_ == selEnd_) {
                if (selStart_ == 0) return;
                selStart_ -= std::max(1, breakBefore(GetText(), selStart_));
            }
            replaceSelection(std::string(), true);
            return;
        default: break;
    }
    std::string typed;
    if (charCode == 13) {
        if (IsMultiLine()) typed = "\r\n";
    } else if (charCode == 9) {
        if (IsMultiLine()) typed = "\t";
    } else if (charCode >= 32 && charCode != 127 && charCode < 256) {
        typed = std::string(1, static_cast<char>(charCode));
    }
    if (typed.empty() || readOnly) return;
    const std::size_t kept = GetText().size() - static_cast<std::size_t>(selEnd_ - selStart_);
    if (kept + typed.size() > detail::roomOf(limit_, kept + typed.size())) return;
    replaceSelection(typed, true);
}

void TEdit::Dispatch(const Message& msg) {
    if (msg.type == MsgType::SetText) {
        if (HasStyle(style::ReadOnly) || !IsWindowEnabled()) return;
        select(0, -1, false);
        replaceSelection(detail::cutTo(msg.text, limit_), true);
        return;
    }
    if (msg.type == MsgType::Click) {
        if (IsWindowEnabled() && IsWindowVisible()) SetFocus();
        return;
    }
    TControl::Dispatch(msg);
}

}  // namespace platform
