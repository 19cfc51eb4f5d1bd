/*
 * Keeps an edit control's text, selection and modified flag, and turns messages into edits. Key
 * handlers copy the state, let editKeyDown or editChar change the copy, and give it to apply,
 * which stores it and announces the change. Insert and DeleteLine also end in apply, but as
 * program edits that do not notify the parent. The selection must lie within the text with
 * selStart_ not above selEnd_, so code that replaces the whole text also resets the offsets.
 */
#include "platform/core/edit.h"

#include <algorithm>
#include <cctype>

#include "platform/core/text_limit.h"

namespace platform {
namespace {

// The cast is needed because isalnum is undefined for negative char values; the limit of 128 keeps
// the locale from adding letters.
bool isWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 && static_cast<unsigned char>(c) < 128;
}

// Folds ASCII letters only, so other bytes must match exactly even in a case-insensitive search.
char lower(char c) {
    unsigned char u = static_cast<unsigned char>(c);
    return (u >= 'A' && u <= 'Z') ? static_cast<char>(u - 'A' + 'a') : c;
}

// The pattern must fit between pos and the end of the text; the loops in Search guarantee that.
bool matchesAt(const std::string& text, std::size_t pos, const std::string& pattern,
               bool caseSensitive) {
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char a = text[pos + i];
        char b = pattern[i];
        if (caseSensitive ? a != b : lower(a) != lower(b)) return false;
    }
    return true;
}

// The edges of the text count as word boundaries. "cat" is refused in "cats" because of the 's',
// but accepted at 2 in "a-cat".
bool wholeWordAt(const std::string& text, std::size_t pos, std::size_t len) {
    if (pos > 0 && isWordChar(text[pos - 1])) return false;
    if (pos + len < text.size() && isWordChar(text[pos + len])) return false;
    return true;
}

}  // namespace

TEdit::TEdit(TWindow* parent, int resourceId, unsigned textLimit)
    : TControl(parent, resourceId, WindowKind::Edit), limit_(textLimit) {
    SetStyle(GetStyle() | style::TabStop | style::Border);
}

TEdit::TEdit(TWindow* parent, int id, const std::string& text, const Rect& place,
             unsigned textLimit, bool multiLine)
    : TControl(
          parent, id, WindowKind::Edit, text, place,
          style::Visible | style::TabStop | style::Border | (multiLine ? style::MultiLine : 0)),
      limit_(textLimit) {}

void TEdit::ApplyResource(const ControlResource& resource, const Rect& pixels) {
    TControl::ApplyResource(resource, pixels);
    // Offsets kept from an earlier opening could lie beyond the end of the present text.
    selStart_ = selEnd_ = anchor_ = 0;
}

void TEdit::SetText(const std::string& text) {
    // Stored silently so that the selection and flag already fit the new text when the change is
    // announced.
    setTextSilently(text);
    selStart_ = selEnd_ = anchor_ = 0;
    modified_ = false;
    changed(WindowChange::Text);
}

// Counts breaks plus one, so empty text has one line and "a\r\n" has two, the second empty.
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
    return GetText().substr(static_cast<std::size_t>(start),
                            static_cast<std::size_t>(GetLineLength(line)));
}

bool TEdit::GetLine(char* buffer, int size, int line) const {
    if (GetLineIndex(line) < 0) {
        // The buffer is written for a missing line too, so the caller does not read old contents.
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
    if (int br = lineBreakAt(text, end))
        end += br;
    else
        start -= lineBreakBefore(text, start);
    select(start, end, false);
    replaceSelection(std::string(), false);
    return true;
}

void TEdit::select(int start, int end, bool) {
    normalizeSelection(start, end, static_cast<int>(GetText().size()));
    // An unchanged range returns before anchor_ is touched, so a selection extended backwards
    // keeps its fixed end.
    if (start == selStart_ && end == selEnd_) return;
    selStart_ = start;
    selEnd_ = end;
    anchor_ = start;
    changed(WindowChange::Content);
}

void TEdit::SetSelection(int start, int end) {
    select(start, end, false);
}

void TEdit::GetSelection(int& start, int& end) const {
    start = selStart_;
    end = selEnd_;
}

std::string TEdit::GetSelectedText() const {
    return GetText().substr(static_cast<std::size_t>(selStart_),
                            static_cast<std::size_t>(selEnd_ - selStart_));
}

EditState TEdit::editState() const {
    return {GetText(), selStart_, selEnd_, anchor_};
}

EditRules TEdit::editRules() const {
    return {limit_, IsMultiLine(), HasStyle(style::ReadOnly)};
}

// All fields are stored before anyone is told, so listeners see text and selection that agree. The
// parent hears of user edits only, and last, since its handler may change this control again.
void TEdit::apply(EditState state, EditOutcome outcome, bool byUser) {
    if (outcome == EditOutcome::None) return;
    selStart_ = state.selStart;
    selEnd_ = state.selEnd;
    anchor_ = state.anchor;
    if (outcome == EditOutcome::Changed) {
        setTextSilently(std::move(state.text));
        modified_ = true;
        changed(WindowChange::Text);
    }
    changed(WindowChange::Content);
    if (outcome == EditOutcome::Changed && byUser) notifyParent(Notification::Change);
}

void TEdit::replaceSelection(const std::string& text, bool byUser) {
    EditState state = editState();
    // The qualification is required: inside the class, the member of the same name hides the free
    // function.
    platform::replaceSelection(state, text);
    apply(std::move(state), EditOutcome::Changed, byUser);
}

// The selected text counts as free room, because it is about to be replaced. ReadOnly is not
// consulted, so it restrains the user and not the program.
void TEdit::Insert(const std::string& text) {
    replaceSelection(fitToLimit(editState(), text, limit_), false);
}

int TEdit::Search(int startPos, const std::string& pattern, bool caseSensitive, bool wholeWord,
                  bool up) {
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
        // Starts where a match would end exactly at startPos: with startPos 7 and a pattern of 3,
        // the first try is 4. Passing the start of the last match therefore continues upwards
        // without overlap.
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

// Loading goes through SetText, so a freshly filled edit has its caret at 0 and counts as
// unmodified.
void TEdit::Transfer(TransferDirection direction) {
    if (!binding_.bound()) return;
    if (direction == TransferDirection::SetData)
        SetText(binding_.read());
    else
        binding_.write(GetText());
}

void TEdit::EvKeyDown(int key, ShiftState shift) {
    EditState state = editState();
    EditOutcome outcome = editKeyDown(state, key, shift, editRules());
    apply(std::move(state), outcome, true);
}

void TEdit::EvChar(int charCode, ShiftState) {
    EditState state = editState();
    EditOutcome outcome = editChar(state, charCode, editRules());
    apply(std::move(state), outcome, true);
}

void TEdit::Dispatch(const Message& msg) {
    if (msg.type == MsgType::SetText) {
        if (HasStyle(style::ReadOnly) || !IsWindowEnabled()) return;
        // Selecting everything and replacing it makes text from the host a user edit: the modified
        // flag is set and the parent is notified, neither of which SetText does.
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
