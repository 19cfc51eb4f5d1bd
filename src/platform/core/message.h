#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/virtual_keys.h"

namespace platform {

// A window's handle: unique for the run, never reused, 0 for none.
using WindowHandle = std::uint32_t;

enum class MsgType {
    // Keyboard. key: virtual-key code; KeyDown also carries the character it
    // types (charCode, 0 for none), which the loop turns into a Char message
    // for the same window when the message is not handled by the filter.
    KeyDown,
    KeyUp,
    Char,  // key: the character code
    // A command (menu item, accelerator, tool-bar button): id.
    Command,
    // Mouse moved over a window: x, y in its client area. A tool bar gets
    // item = the gadget under the mouse (-1: none).
    MouseMove,
    NcMouseMove,  // over the non-client area (caption, borders, menu bar)
    // The frame's menu bar is being opened (target: the frame).
    InitMenu,
    // A menu item is highlighted (id: its command) or a popup (popup = true,
    // id: the first command in the popup). id 0 with popup false: the menu closed.
    MenuSelect,
    // Sent while a menu is open and waiting for input; item: the source
    // (MenuIdleSourceMenu = 2 for a menu), id: the highlighted command.
    MenuIdle,
    // Input that a host makes from the user's mouse and typing on controls:
    Click,        // a button, check box, radio, tool-bar gadget (item),
                  // library control (args), list item (item)
    DoubleClick,  // item as for Click
    SelectItem,   // list or combo box: item is the index chosen (-1: none)
    CloseUp,      // a drop-down list closed
    SetText,      // the user replaced a control's whole text with `text`
    SetFocus,     // the user moved the focus to the target window
    Size,         // the user resized the target: x, y = new width, height
    Move,         // the user moved the target: x, y = new position
    Close,        // the user asked to close the target window
    Paint,        // the target needs repainting (coalesced)
    Quit,         // ends the message loop with code id
    User,         // application-defined: id, item, text
};

inline constexpr int MenuIdleSourceMenu = 2;

struct Message {
    MsgType type = MsgType::User;
    WindowHandle target = 0;
    int key = 0;
    int charCode = 0;
    ShiftState shift = NoShift;
    int id = 0;
    int item = -1;
    bool popup = false;
    int x = 0;
    int y = 0;
    std::string text;
    std::vector<long> args;
};

}  // namespace platform
