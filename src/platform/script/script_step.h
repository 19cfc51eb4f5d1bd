#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/script/script_keys.h"

namespace platform::script {

// A control of the active window: by id ("101") or by its text without '&'
// ("OK", "Case sensitive").
struct ControlRef {
    std::optional<int> id;
    std::string text;

    std::string describe() const;
};

// A menu or tool-bar command: by number ("24331") or by the texts of its menu
// path without '&' and shortcut, joined with '|' ("File|Save").
struct CommandRef {
    std::optional<int> id;
    std::string path;

    std::string describe() const;
};

enum class Action {
    Key,              // keys: chords pressed one after another
    KeyDown,          // keys[0] goes down (and stays down)
    KeyUp,            // keys[0] comes up
    Type,             // text typed into the focused control
    Focus,            // control gets the focus
    Click,            // control clicked (flag ctrl: with Ctrl held)
    ClickCell,        // text = cell ("B3", a heading "B" or "3"), number = ShiftState
                      // held, control = the sheet control or none
    DoubleClickCell,  // text = cell, control as for ClickCell
    DragCells,        // the mouse drags from cell text to cell text2
    Set,              // control's text set to text
    Check,            // control's check state set to flag
    Select,           // list or combo item selected: text, or number = index (flag)
    DoubleClick,      // control double-clicked; a list's item as for Select when number2 = 1
    Menu,             // command chosen from the menu
    Highlight,        // menu item highlighted (its hint shows), keys[0] held meanwhile if given
    Toolbar,          // tool-bar button clicked
    Hover,            // mouse over a tool-bar button
    Answer,           // queued answer to the next message box: text = button
    Input,            // queued answer to the next text-input dialog: text, or flag = cancel
    File,             // queued answer to the next file dialog: text = path, or flag = cancel
    Idle,             // number = idle passes
    Hold,             // keys[0] reads as held by polls, from poll number on
    Slow,             // every poll moves the program's clock on by number milliseconds
    Close,            // the active window is closed
    Resize,           // main window resized to number x number2
    Mouse,            // mouse moves over control, else the main window (flag: its non-client area)
    Clipboard,        // another program puts text on the clipboard
    PrintTo,          // printed pages go as PDF files into the folder text
    Echo,             // text goes to the transcript
    WaitFor,          // the run waits until the file text exists, at most number seconds
    // Checks from here on (isCheck).
    DumpFile,   // text = path
    DumpCells,  // text = range, control = the sheet control or none
    DumpClipboard,
    ExpectTranscript,      // text: a later transcript line contains it
    ExpectFile,            // text = path, text2 = contents, flag = contains only
    ExpectExists,          // text = path, flag = must exist
    ExpectText,            // control's text equals text2
    ExpectChecked,         // control's check state is flag
    ExpectGray,            // command grayed (flag) or enabled (!flag)
    ExpectMenuCheck,       // command checked (flag) or not
    ExpectCaption,         // main window caption equals text
    ExpectStatus,          // status bar field number (0 = message area) equals text
    ExpectFocus,           // control has the focus
    ExpectCells,           // cells of range text read text2 (dump form)
    ExpectClipboard,       // the clipboard's text is text
    ExpectActiveCell,      // the sheet control's active cell is text
    ExpectSelection,       // the sheet control's first selected range is text
    ExpectCursor,          // the main window's cursor is text ("arrow", "hourglass", "24000")
    ExpectVisible,         // control is visible (flag) or hidden
    ExpectControlEnabled,  // control is enabled (flag) or disabled
    ExpectDialog,  // the active window is a dialog captioned text (flag), or no dialog is open
};

// Dumps and expectations: they read the program's state and change nothing.
inline bool isCheck(Action a) {
    return a >= Action::DumpFile;
}

// Lines that give the program no input: checks, queued answers, holds for
// the next action, notes, and what happens outside the program.
inline bool takesNoTime(Action a) {
    switch (a) {
        case Action::Answer:
        case Action::Input:
        case Action::File:
        case Action::Hold:
        case Action::Slow:
        case Action::Echo:
        case Action::Clipboard:
        case Action::PrintTo:
        case Action::WaitFor:
            return true;
        default:
            return isCheck(a);
    }
}

struct Step {
    int line = 0;
    std::string source;  // the line as written, trimmed
    Action action = Action::Echo;
    std::vector<KeyChord> keys;
    std::string text;
    std::string text2;
    ControlRef control;
    bool hasControl = false;
    CommandRef command;
    int number = 0;
    int number2 = 0;
    bool flag = false;
    std::string caption;  // answers: the prompt's expected caption, if given
};

struct Script {
    std::vector<Step> steps;
};

}  // namespace platform::script
