#pragma once

#include <string>

#include "platform/core/frame.h"
#include "platform/core/window.h"
#include "platform/script/script_step.h"

namespace platform::script {

// A window's text as the user reads it: '&' mnemonics removed ("&&" is '&'),
// and for menu items the shortcut part after "\t" or "\b" cut off.
std::string visibleText(const std::string& text, bool menuItem = false);

// The descendant of `root` (depth first, in creation order) that `ref`
// names, or nullptr.
TWindow* findControl(TWindow& root, const ControlRef& ref);

// A menu item found by number or by its path of texts.
struct MenuTarget {
    int command = 0;  // the item's command; a popup: its first command
    bool popup = false;
    std::string text;  // visibleText of the item
};

// False with a reason when the menu has no such item.
bool findMenuItem(const Menu& menu, const CommandRef& ref, MenuTarget& target, std::string& error);

// How the transcript names a window: "control 101 \"OK\"".
std::string describeWindow(const TWindow& window);

}  // namespace platform::script
