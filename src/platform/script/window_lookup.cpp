#include "platform/script/window_lookup.h"

#include <cctype>
#include <vector>

#include "platform/script/transcript.h"

namespace platform::script {

namespace {

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

bool matches(const TWindow& w, const ControlRef& ref) {
    if (ref.id) return w.GetId() == *ref.id;
    return lower(visibleText(w.GetText())) == lower(ref.text);
}

TWindow* search(TWindow& root, const ControlRef& ref) {
    for (TWindow* child : root.Children()) {
        if (!child->IsWindow()) continue;
        if (matches(*child, ref)) return child;
        if (TWindow* found = search(*child, ref)) return found;
    }
    return nullptr;
}

std::vector<std::string> splitPath(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t bar = path.find('|', start);
        parts.push_back(lower(trim(path.substr(start, bar - start))));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return parts;
}

const MenuItemResource* byCommand(const std::vector<MenuItemResource>& items, int command) {
    for (const MenuItemResource& item : items) {
        if (item.isPopup()) {
            if (const MenuItemResource* found = byCommand(item.popup, command)) return found;
        } else if (!item.separator && item.command == command) {
            return &item;
        }
    }
    return nullptr;
}

}  // namespace

std::string visibleText(const std::string& text, bool menuItem) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (menuItem && (text[i] == '\t' || text[i] == '\b')) break;
        if (text[i] == '&') {
            if (i + 1 < text.size() && text[i + 1] == '&') {
                out += '&';
                ++i;
            }
            continue;
        }
        out += text[i];
    }
    return menuItem ? trim(out) : out;
}

TWindow* findControl(TWindow& root, const ControlRef& ref) { return search(root, ref); }

bool findMenuItem(const Menu& menu, const CommandRef& ref, MenuTarget& target, std::string& error) {
    if (ref.id) {
        const MenuItemResource* item = byCommand(menu.Items(), *ref.id);
        if (!item) {
            error = "the menu has no item with command " + std::to_string(*ref.id);
            return false;
        }
        target.command = *ref.id;
        target.popup = false;
        // The live text, which the program may have changed.
        target.text = visibleText(menu.GetMenuItemText(*ref.id), true);
        return true;
    }
    const std::vector<std::string> parts = splitPath(ref.path);
    const std::vector<MenuItemResource>* level = &menu.Items();
    const MenuItemResource* found = nullptr;
    for (size_t i = 0; i < parts.size(); ++i) {
        found = nullptr;
        for (const MenuItemResource& item : *level) {
            if (item.separator) continue;
            std::string text = item.isPopup() || item.command == 0
                                   ? item.text
                                   : menu.GetMenuItemText(item.command);
            if (lower(visibleText(text, true)) == parts[i]) {
                found = &item;
                break;
            }
        }
        if (!found) {
            error = "the menu has no item \"" + ref.path + "\"";
            return false;
        }
        if (i + 1 < parts.size()) {
            if (!found->isPopup()) {
                error = "menu item \"" + ref.path + "\": \"" + visibleText(found->text, true) +
                        "\" opens no popup";
                return false;
            }
            level = &found->popup;
        }
    }
    target.popup = found->isPopup();
    target.command = target.popup ? FirstCommandOf(*found) : found->command;
    target.text = visibleText(target.popup ? found->text : menu.GetMenuItemText(found->command), true);
    return true;
}

std::string describeWindow(const TWindow& window) {
    std::string text = visibleText(window.GetText());
    std::string out = "control " + std::to_string(window.GetId());
    if (!text.empty()) out += " " + quote(text);
    return out;
}

}  // namespace platform::script
