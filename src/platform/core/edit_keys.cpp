/*
 * Works out what a key or character does to an edit's text and selection, without touching any
 * window. editKeyDown covers movement and Delete; editChar covers typing, Backspace and the
 * clipboard. Both change the state they are given and return an outcome telling the caller what to
 * announce. Removing and inserting both go through replaceSelection, after a deletion without a
 * selection has widened it over one character or line break. The state must come in with ordered
 * offsets inside the text and the anchor at one end of the selection.
 */
#include "platform/core/edit_keys.h"

#include <algorithm>

#include "platform/core/text_limit.h"
#include "platform/services/clipboard.h"

namespace platform {
namespace {

int length(const EditState& s) {
    return static_cast<int>(s.text.size());
}

// Gives the length of the break starting at pos: 2 for "\r\n", 1 for a lone '\n', 0 otherwise,
// also for a lone '\r' or a position outside the text.
int breakAt(const std::string& text, int pos) {
    if (pos < 0 || pos >= static_cast<int>(text.size())) return 0;
    if (text[pos] == '\r' && pos + 1 < static_cast<int>(text.size()) && text[pos + 1] == '\n')
        return 2;
    if (text[pos] == '\n') return 1;
    return 0;
}

int breakBefore(const std::string& text, int pos) {
    if (pos <= 0 || pos > static_cast<int>(text.size()) || text[pos - 1] != '\n') return 0;
    return (pos >= 2 && text[pos - 2] == '\r') ? 2 : 1;
}

int lineStart(const std::string& text, int pos) {
    while (pos > 0 && text[pos - 1] != '\n') --pos;
    return pos;
}

// Stops before the '\r' too, so End leaves the caret ahead of the whole break.
int lineEnd(const std::string& text, int pos) {
    const int len = static_cast<int>(text.size());
    while (pos < len && text[pos] != '\n' && text[pos] != '\r') ++pos;
    return pos;
}

// The caret is the end opposite the anchor: for [2, 5) it is 2 with the anchor at 5, and 5 with
// the anchor at 2.
int caretOf(const EditState& s) {
    return s.selStart == s.anchor ? s.selEnd : s.selStart;
}

// Extending keeps the anchor fixed and lets the caret cross it: with the anchor at 5, position 3
// selects [3, 5) and 8 selects [5, 8). Clamping allows callers to step past either end.
void moveTo(EditState& s, int pos, bool extend) {
    pos = std::clamp(pos, 0, length(s));
    if (extend) {
        s.selStart = std::min(s.anchor, pos);
        s.selEnd = std::max(s.anchor, pos);
    } else {
        s.selStart = s.selEnd = s.anchor = pos;
    }
}

std::string selected(const EditState& s) {
    return s.text.substr(static_cast<std::size_t>(s.selStart),
                         static_cast<std::size_t>(s.selEnd - s.selStart));
}

}  // namespace

void normalizeSelection(int& start, int& end, int length) {
    // end is settled first because a negative start copies it. For length 10, (0, -1) becomes [0,
    // 10), (-1, 4) a caret at 4, and (7, 3) is swapped to [3, 7).
    if (end < 0) end = length;
    if (start < 0) start = end;
    start = std::clamp(start, 0, length);
    end = std::clamp(end, 0, length);
    if (start > end) std::swap(start, end);
}

int lineBreakAt(const std::string& text, int pos) {
    return breakAt(text, pos);
}
int lineBreakBefore(const std::string& text, int pos) {
    return breakBefore(text, pos);
}

// Applies no limit itself; callers cut or refuse the text beforehand.
void replaceSelection(EditState& s, const std::string& text) {
    s.text.replace(static_cast<std::size_t>(s.selStart),
                   static_cast<std::size_t>(s.selEnd - s.selStart), text);
    s.selStart = s.selEnd = s.anchor = s.selStart + static_cast<int>(text.size());
}

// Only text outside the selection uses up room. With 8 characters, 2 of them selected, and room
// for 10, kept is 6 and 4 characters fit. The comparison prevents an unsigned wrap when the text
// already exceeds the limit.
std::string fitToLimit(const EditState& s, const std::string& text, unsigned limit) {
    const std::size_t kept = s.text.size() - static_cast<std::size_t>(s.selEnd - s.selStart);
    const std::size_t room = detail::roomOf(limit, text.size() + kept);
    return text.substr(0, room > kept ? room - kept : 0);
}

EditOutcome editKeyDown(EditState& s, int key, ShiftState shift, const EditRules& rules) {
    const bool extend = (shift & ShiftDown) != 0;
    const int caret = caretOf(s);
    const EditState before = s;
    switch (key) {
        case vk::Left:
            // Without Shift, a selection collapses to its left end instead of moving. Otherwise
            // the step is one character, or both bytes of a "\r\n", so the caret does not stop
            // inside the pair.
            if (!extend && s.selStart != s.selEnd)
                moveTo(s, s.selStart, false);
            else
                moveTo(s, caret - std::max(1, breakBefore(s.text, caret)), extend);
            break;
        case vk::Right:
            if (!extend && s.selStart != s.selEnd)
                moveTo(s, s.selEnd, false);
            else
                moveTo(s, caret + std::max(1, breakAt(s.text, caret)), extend);
            break;
        case vk::Home:
            moveTo(s, rules.multiLine ? lineStart(s.text, caret) : 0, extend);
            break;
        case vk::End:
            moveTo(s, rules.multiLine ? lineEnd(s.text, caret) : length(s), extend);
            break;
        case vk::Up:
        case vk::Down: {
            if (!rules.multiLine) return EditOutcome::None;
            const int start = lineStart(s.text, caret);
            const int column = caret - start;
            int target;
            if (key == vk::Up) {
                if (start == 0) return EditOutcome::None;
                // Stepping back over the break first lands on the end of the previous line;
                // searching from start itself would find the same line again.
                target = lineStart(s.text, start - breakBefore(s.text, start));
            } else {
                const int end = lineEnd(s.text, caret);
                if (end >= length(s)) return EditOutcome::None;
                target = end + breakAt(s.text, end);
            }
            // A shorter line limits the column: in "abcd\r\nxy", Down from 4 has target 6 and
            // column 4, and min(10, 8) puts the caret at 8. The old column is not remembered for
            // the next move.
            moveTo(s, std::min(target + column, lineEnd(s.text, target)), extend);
            break;
        }
        case vk::Delete:
            if (rules.readOnly) return EditOutcome::None;
            if (s.selStart == s.selEnd) {
                if (s.selEnd >= length(s)) return EditOutcome::None;
                s.selEnd += std::max(1, breakAt(s.text, s.selEnd));
            }
            replaceSelection(s, std::string());
            return EditOutcome::Changed;
        default:
            return EditOutcome::None;
    }
    // A key that has no effect, such as Left at the start of the text, reports None, so nothing is
    // announced.
    const bool moved = s.selStart != before.selStart || s.selEnd != before.selEnd;
    return moved ? EditOutcome::Moved : EditOutcome::None;
}

EditOutcome editChar(EditState& s, int charCode, const EditRules& rules) {
    switch (charCode) {
        case 3:  // Ctrl+C
            // Copying works in a read-only edit too, and an empty selection leaves the clipboard
            // as it was.
            if (s.selStart != s.selEnd) clipboard::setText(selected(s));
            return EditOutcome::None;
        case 24:  // Ctrl+X
            if (s.selStart == s.selEnd || rules.readOnly) return EditOutcome::None;
            // The text must reach the clipboard before replaceSelection removes it.
            clipboard::setText(selected(s));
            replaceSelection(s, std::string());
            return EditOutcome::Changed;
        case 22: {  // Ctrl+V
            if (rules.readOnly) return EditOutcome::None;
            auto pasted = clipboard::text();
            if (!pasted) return EditOutcome::None;
            std::string text = *pasted;
            // A single-line edit takes only what precedes the first break, so "one\r\ntwo" pastes
            // "one". This comes before the fitting, so that dropped lines do not count.
            if (!rules.multiLine) text = text.substr(0, text.find_first_of("\r\n"));
            replaceSelection(s, fitToLimit(s, text, rules.limit));
            return EditOutcome::Changed;
        }
        case 8:  // Backspace
            if (rules.readOnly) return EditOutcome::None;
            if (s.selStart == s.selEnd) {
                if (s.selStart == 0) return EditOutcome::None;
                s.selStart -= std::max(1, breakBefore(s.text, s.selStart));
            }
            replaceSelection(s, std::string());
            return EditOutcome::Changed;
        default:
            break;
    }
    std::string typed;
    if (charCode == 13) {
        // Enter adds two bytes in a multi-line edit; in a single-line one typed stays empty and
        // the key has no effect.
        if (rules.multiLine) typed = "\r\n";
    } else if (charCode == 9) {
        if (rules.multiLine) typed = "\t";
    } else if (charCode >= 32 && charCode != 127 && charCode < 256) {
        typed = std::string(1, static_cast<char>(charCode));
    }
    if (typed.empty() || rules.readOnly) return EditOutcome::None;
    // Typing is all or nothing, unlike pasting, which is cut to fit. With one byte left, Enter is
    // refused instead of leaving half a "\r\n".
    if (fitToLimit(s, typed, rules.limit).size() < typed.size()) return EditOutcome::None;
    replaceSelection(s, typed);
    return EditOutcome::Changed;
}

}  // namespace platform
