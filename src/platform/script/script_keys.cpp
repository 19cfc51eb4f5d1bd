/*
 * Turns the key names of a script into key codes and back. parseKeyChord takes the modifiers off
 * the front, gives the rest to parseKeyName, and asks keyForChar itself only when that finds
 * nothing for a single character. parseKeyName and keyName read the same table of names, the one
 * by name and the other by code, so a change to it affects both what scripts may say and what is
 * printed.
 */
#include "platform/script/script_keys.h"

#include <cctype>

#include "platform/services/text_case.h"

namespace platform::script {

namespace {

struct NamedKey {
    const char* name;
    int vk;
};

// The first name given for a code is the one keyName prints.
constexpr NamedKey kNamedKeys[] = {
    {"Esc", vk::Escape},
    {"Escape", vk::Escape},
    {"Enter", vk::Return},
    {"Return", vk::Return},
    {"Tab", vk::Tab},
    {"Backspace", vk::Back},
    {"Delete", vk::Delete},
    {"Del", vk::Delete},
    {"Insert", vk::Insert},
    {"Ins", vk::Insert},
    {"Home", vk::Home},
    {"End", vk::End},
    {"PageUp", vk::PageUp},
    {"PgUp", vk::PageUp},
    {"PageDown", vk::PageDown},
    {"PgDn", vk::PageDown},
    {"Left", vk::Left},
    {"Right", vk::Right},
    {"Up", vk::Up},
    {"Down", vk::Down},
    {"Space", vk::Space},
    {"Shift", vk::Shift},
    {"Ctrl", vk::Control},
    {"Control", vk::Control},
    {"Alt", vk::Alt},
    {"Pause", vk::Pause},
    {"CapsLock", vk::CapsLock},
    {"NumLock", vk::NumLock},
    {"ScrollLock", vk::ScrollLock},
    {"NumMultiply", vk::Multiply},
    {"NumAdd", vk::Add},
    {"NumSubtract", vk::Subtract},
    {"NumDecimal", vk::Decimal},
    {"NumDivide", vk::Divide},
};

}  // namespace

std::optional<int> parseKeyName(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (text.size() == 1) {
        const unsigned char c = static_cast<unsigned char>(text[0]);
        // A letter stands for its key in either case, so "a" and "A" both give 'A' and neither
        // implies Shift.
        if (std::isalpha(c)) return std::toupper(c);
        if (std::isdigit(c)) return c;
        // A punctuation key by the character it types unshifted.
        KeyStroke stroke = keyForChar(text[0]);
        // A character that needs Shift is refused here, which lets parseKeyChord add the Shift; a
        // bare key code could not carry it.
        if (stroke.key && stroke.shift == NoShift && c > ' ') return stroke.key;
        return std::nullopt;
    }
    for (const NamedKey& k : kNamedKeys)
        if (equalsIgnoreCase(text, k.name)) return k.vk;
    // A lone F was taken above as the letter. "F12" gives n = 1, then 1 * 10 + 2 = 12, and so
    // vk::F1 + 11; "F0" and "F25" are refused.
    if ((text[0] == 'F' || text[0] == 'f') && text.size() <= 3) {
        int n = 0;
        for (char c : text.substr(1)) {
            if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
            n = n * 10 + (c - '0');
        }
        if (n >= 1 && n <= 24) return vk::F1 + n - 1;
        return std::nullopt;
    }
    if (text.size() == 4 && equalsIgnoreCase(text.substr(0, 3), "num") &&
        std::isdigit(static_cast<unsigned char>(text[3])))
        return vk::Numpad0 + (text[3] - '0');
    return std::nullopt;
}

std::optional<KeyChord> parseKeyChord(std::string_view text) {
    KeyChord chord;
    // Modifiers end at '+'; a '+' that stands last or alone is the key itself.
    while (true) {
        const size_t plus = text.find('+');
        // "Ctrl++" takes off Ctrl and stops at the "+" left over, while "Ctrl+" stops at once and
        // then fails as a name.
        if (plus == std::string_view::npos || plus == 0 || plus + 1 == text.size()) break;
        const std::string_view mod = text.substr(0, plus);
        if (equalsIgnoreCase(mod, "Shift"))
            chord.shift = chord.shift | ShiftDown;
        else if (equalsIgnoreCase(mod, "Ctrl") || equalsIgnoreCase(mod, "Control"))
            chord.shift = chord.shift | CtrlDown;
        else if (equalsIgnoreCase(mod, "Alt"))
            chord.shift = chord.shift | AltDown;
        else
            return std::nullopt;
        text.remove_prefix(plus + 1);
    }
    if (auto code = parseKeyName(text)) {
        chord.vk = *code;
        return chord;
    }
    // A shifted character stands for its key with Shift: "+" is Shift+=.
    if (text.size() == 1 && static_cast<unsigned char>(text[0]) > ' ') {
        KeyStroke stroke = keyForChar(text[0]);
        if (stroke.key) {
            chord.vk = stroke.key;
            chord.shift = chord.shift | stroke.shift;
            return chord;
        }
    }
    return std::nullopt;
}

std::string keyName(int code) {
    if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9'))
        return std::string(1, static_cast<char>(code));
    if (code >= vk::F1 && code < vk::F1 + 24) return "F" + std::to_string(code - vk::F1 + 1);
    if (code >= vk::Numpad0 && code <= vk::Numpad0 + 9)
        return "Num" + std::to_string(code - vk::Numpad0);
    // The table is searched before the character lookup, so a key listed in it prints by its name.
    for (const NamedKey& k : kNamedKeys)
        if (k.vk == code) return k.name;
    const int c = charCodeForKey(code, NoShift);
    if (c > ' ' && c < 127) return std::string(1, static_cast<char>(c));
    // A code without a name or a printable character still gets a text of its own, but
    // parseKeyName does not read this form back.
    return "#" + std::to_string(code);
}

}  // namespace platform::script
