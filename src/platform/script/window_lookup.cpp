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
    size_t i = 0;
    // A leading "\b" only places the item at the right end of the bar.
    if (menuItem)
        while (i < text.size() && text[i] == '\b') ++i;
    for (; i < text.size(); ++i) {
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

TWindow* findControl(TWindow& root, const ControlRef& ref) {
    return search(root, ref);
}

namespace {

// Menu texts compare without case, with every run of blanks as one blank
// and without a trailing "...".
std::string menuKey(const std::string& text) {
    std::string key;
    for (char c : lower(visibleText(text, true))) {
        const bool blank = std::isspace(static_cast<unsigned char>(c));
        if (!blank)
            key += c;
        else if (!key.empty() && key.back() != ' ')
            key += ' ';
    }
    key = trim(key);
    if (key.size() > 3 && key.compare(key.size() - 3, 3, "...") == 0) key.resize(key.size() - 3);
    return trim(key);
}

// A numbered item ("3    March") is also named by its words alone ("march").
std::string withoutNumber(const std::string& key) {
    size_t digits = 0;
    while (digits < key.size() && std::isdigit(static_cast<unsigned char>(key[digits]))) ++digits;
    if (digits == 0 || digits + 1 >= key.size() || key[digits] != ' ') return {};
    return key.substr(digits + 1);
}

// How an item's text may stand for the key: as it is, with its number left
// out, or by its first words ("undo" for "undo replace all").
enum class Naming { Whole, NumberLeftOut, FirstWords };

bool names(const std::string& itemKey, const std::string& key, Naming naming) {
    switch (naming) {
        case Naming::Whole:
            return itemKey == key;
        case Naming::NumberLeftOut: {
            const std::string name = withoutNumber(itemKey);
            return !name.empty() && name == key;
        }
        case Naming::FirstWords:
            return !key.empty() && itemKey.size() > key.size() + 1 &&
                   itemKey.compare(0, key.size(), key) == 0 && itemKey[key.size()] == ' ';
    }
    return false;
}

const MenuItemResource* byText(const std::vector<MenuItemResource>& items, const std::string& key,
                               bool deep, Naming naming) {
    for (const MenuItemResource& item : items) {
        if (item.separator) continue;
        if (names(menuKey(item.text), key, naming)) return &item;
    }
    if (deep)
        for (const MenuItemResource& item : items)
            if (item.isPopup())
                if (const MenuItemResource* found = byText(item.popup, key, true, naming))
                    return found;
    return nullptr;
}

// The item with the text as shown; failing that, a numbered one by its
// words; failing that, one by its first words.
const MenuItemResource* byText(const std::vector<MenuItemResource>& items, const std::string& key,
                               bool deep) {
    for (Naming naming : {Naming::Whole, Naming::NumberLeftOut, Naming::FirstWords})
        if (const MenuItemResource* found = byText(items, key, deep, naming)) return found;
    return nullptr;
}

}  // namespace

bool findMenuItem(const Menu& menu, const CommandRef& ref, MenuTarget& target, std::string& error) {
    const MenuItemResource* found = nullptr;
    if (ref.id) {
        found = byCommand(menu.Items(), *ref.id);
        if (!found) {
            error = "the menu has no item with command " + std::to_string(*ref.id);
            return false;
        }
    } else {
        std::vector<std::string> parts = splitPath(ref.path);
        for (std::string& part : parts) part = menuKey(part);
        const std::vector<MenuItemResource>* level = &menu.Items();
        for (size_t i = 0; i < parts.size(); ++i) {
            // A lone text may name an item anywhere in the menu.
            found = byText(*level, parts[i], parts.size() == 1);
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
    }
    target.popup = found->isPopup();
    target.command = target.popup ? FirstCommandOf(*found) : found->command;
    target.text = visibleText(found->text, true);
    return true;
}

std::string describeWindow(const TWindow& window) {
    std::string out = "control " + std::to_string(window.GetId());
    // A label names the control; the text of an edit or list is its content.
    switch (window.kind()) {
        case WindowKind::Button:
        case WindowKind::CheckBox:
        case WindowKind::RadioButton:
        case WindowKind::GroupBox:
        case WindowKind::Static:
            if (std::string text = visibleText(window.GetText()); !text.empty())
                out += " " + quote(text);
            break;
        default:
            break;
    }
    return out;
}

}  // namespace platform::script
