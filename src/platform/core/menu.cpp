#include "platform/core/menu.h"

#include <algorithm>

namespace platform {
namespace {

template <class Items, class Fn>
void walk(Items& items, Fn&& fn) {
    for (auto& item : items) {
        fn(item);
        if (item.isPopup()) walk(item.popup, fn);
    }
}

const MenuItemResource* findItem(const std::vector<MenuItemResource>& items, int command) {
    const MenuItemResource* found = nullptr;
    walk(items, [&](const MenuItemResource& item) {
        if (!found && !item.isPopup() && !item.separator && item.command == command) found = &item;
    });
    return found;
}

}  // namespace

Menu::Menu(const MenuResource& resource) : items_(resource.items) {}

template <class Fn>
bool Menu::forEachWithCommand(int command, Fn fn) {
    bool any = false;
    bool change = false;
    walk(items_, [&](MenuItemResource& item) {
        if (item.isPopup() || item.separator || item.command != command || command == 0) return;
        any = true;
        change = fn(item) || change;
    });
    if (change && onChange_) onChange_();
    return any;
}

bool Menu::CheckMenuItem(int command, bool checked) {
    return forEachWithCommand(command, [&](MenuItemResource& item) {
        if (item.checked == checked) return false;
        item.checked = checked;
        return true;
    });
}

bool Menu::EnableMenuItem(int command, bool enabled) {
    return forEachWithCommand(command, [&](MenuItemResource& item) {
        if (item.grayed == !enabled) return false;
        item.grayed = !enabled;
        return true;
    });
}

bool Menu::SetMenuItemText(int command, const std::string& text) {
    return forEachWithCommand(command, [&](MenuItemResource& item) {
        if (item.text == text) return false;
        item.text = text;
        return true;
    });
}

bool Menu::HasCommand(int command) const {
    return findItem(items_, command) != nullptr;
}

bool Menu::IsChecked(int command) const {
    const MenuItemResource* item = findItem(items_, command);
    return item && item->checked;
}

bool Menu::IsGrayed(int command) const {
    const MenuItemResource* item = findItem(items_, command);
    return item && item->grayed;
}

std::string Menu::GetMenuItemText(int command) const {
    const MenuItemResource* item = findItem(items_, command);
    return item ? item->text : std::string();
}

namespace {

// The list holding the first non-separator item with `command`, and its index.
bool locate(std::vector<MenuItemResource>& items, int command, std::vector<MenuItemResource>*& list,
            std::size_t& index) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        MenuItemResource& item = items[i];
        if (item.isPopup()) {
            if (locate(item.popup, command, list, index)) return true;
        } else if (!item.separator && item.command == command) {
            list = &items;
            index = i;
            return true;
        }
    }
    return false;
}

int removeAll(std::vector<MenuItemResource>& items, int command) {
    int removed = 0;
    for (std::size_t i = 0; i < items.size();) {
        if (!items[i].isPopup() && items[i].command == command) {
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
            ++removed;
            continue;
        }
        if (items[i].isPopup()) removed += removeAll(items[i].popup, command);
        ++i;
    }
    return removed;
}

}  // namespace

bool Menu::InsertBefore(int command, MenuItemResource item) {
    std::vector<MenuItemResource>* list = nullptr;
    std::size_t index = 0;
    if (command == 0 || !locate(items_, command, list, index)) return false;
    list->insert(list->begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
    if (onChange_) onChange_();
    return true;
}

bool Menu::InsertAfter(int command, MenuItemResource item) {
    std::vector<MenuItemResource>* list = nullptr;
    std::size_t index = 0;
    if (command == 0 || !locate(items_, command, list, index)) return false;
    list->insert(list->begin() + static_cast<std::ptrdiff_t>(index + 1), std::move(item));
    if (onChange_) onChange_();
    return true;
}

int Menu::RemoveMenuItem(int command) {
    if (command == 0) return 0;
    int removed = removeAll(items_, command);
    if (removed && onChange_) onChange_();
    return removed;
}

std::vector<int> Menu::Commands() const {
    std::vector<int> commands;
    walk(items_, [&](const MenuItemResource& item) {
        if (item.isPopup() || item.separator || item.command == 0) return;
        if (std::find(commands.begin(), commands.end(), item.command) == commands.end())
            commands.push_back(item.command);
    });
    return commands;
}

int FirstCommandOf(const MenuItemResource& popup) {
    for (const auto& item : popup.popup) {
        if (item.isPopup()) {
            if (int first = FirstCommandOf(item)) return first;
        } else if (!item.separator && item.command) {
            return item.command;
        }
    }
    return 0;
}

std::string MenuHint(int command, bool popup) {
    if (command == 0) return {};
    const std::string* text = resources().string(popup ? command - 1 : command);
    return text ? *text : std::string();
}

}  // namespace platform
