#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/resources.h"

namespace platform {

// A live menu made from a menu resource: items found by command; text,
// check mark and gray kept per item. Changes reach the host through the
// frame that owns the menu.
class Menu {
  public:
    Menu() = default;
    explicit Menu(const MenuResource& resource);

    const std::vector<MenuItemResource>& Items() const { return items_; }
    bool IsEmpty() const { return items_.empty(); }

    // False when no item has that command (every item with it changes).
    bool CheckMenuItem(int command, bool checked);
    bool EnableMenuItem(int command, bool enabled);
    bool SetMenuItemText(int command, const std::string& text);
    bool HasCommand(int command) const;
    bool IsChecked(int command) const;
    bool IsGrayed(int command) const;
    std::string GetMenuItemText(int command) const;

    // Items added and removed while the program runs (the recent-file list).
    // Inserts next to the first item with `command`, in its popup; false
    // when there is none.
    bool InsertBefore(int command, MenuItemResource item);
    bool InsertAfter(int command, MenuItemResource item);
    // Removes every item whose command (or separator tag) is `command`;
    // returns how many.
    int RemoveMenuItem(int command);

    // Every command of the menu, in menu order, each once.
    std::vector<int> Commands() const;

    // Called after every change (the frame tells the host).
    void setChangeListener(std::function<void()> listener) { onChange_ = std::move(listener); }

  private:
    template <class Fn>
    bool forEachWithCommand(int command, Fn fn);
    std::vector<MenuItemResource> items_;
    std::function<void()> onChange_;
};

// The first command in a popup (depth first), or 0.
int FirstCommandOf(const MenuItemResource& popup);

// The hint of a menu item (the string numbered like its command) or of a
// popup (the string numbered one below its first command); "" when none.
std::string MenuHint(int command, bool popup);

}  // namespace platform
