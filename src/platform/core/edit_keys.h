#pragma once

#include <string>

#include "platform/core/virtual_keys.h"

// The typing rules of an edit field, shared by edit controls and the edit
// field of combo boxes: caret and selection moves, typed characters within
// the text limit, Backspace and Delete, clipboard keys.
namespace platform {

struct EditState {
    std::string text;
    int selStart = 0;
    int selEnd = 0;
    int anchor = 0;  // the fixed end of a selection made with Shift
};

struct EditRules {
    unsigned limit = 0;  // buffer size with its terminator; 0: no limit
    bool multiLine = false;
    bool readOnly = false;
};

enum class EditOutcome { None, Moved, Changed };

// A key-down: arrows, Home, End (Shift extends the selection), Delete.
EditOutcome editKeyDown(EditState& state, int key, ShiftState shift, const EditRules& rules);
// A character: printable ones replace the selection while the limit allows,
// Backspace (8), Enter (13) and Tab (9) in multi-line fields, Ctrl+C (3),
// Ctrl+X (24) and Ctrl+V (22) with the clipboard.
EditOutcome editChar(EditState& state, int charCode, const EditRules& rules);

// Length of the line break ("\r\n" or "\n") starting at / ending at pos, or 0.
int lineBreakAt(const std::string& text, int pos);
int lineBreakBefore(const std::string& text, int pos);

// A selection asked for in a text of `length` characters, made sound: end -1
// is the end of the text, start -1 the end; both within the text, in order.
void normalizeSelection(int& start, int& end, int length);

// Replaces the selection with `text`, leaving the caret after it.
void replaceSelection(EditState& state, const std::string& text);
// What the limit leaves room for when `text` replaces the selection.
std::string fitToLimit(const EditState& state, const std::string& text, unsigned limit);

}  // namespace platform
