#include "platform/script/script_keys.h"

#include <array>
#include <cctype>
#include <cstring>

namespace platform::script {

namespace {

struct NamedKey {
    const char* name;
    int vk;
};

// The first name given for a code is the one keyName prints.
constexpr NamedKey kNamedKeys[] = {
    {"Esc", vk::Escape},      {"Escape", vk::Escape},   {"Enter", vk::Return},
    {"Return", vk::Return},   {"Tab", vk::Tab},         {"Backspace", vk::Back},
    {"Delete", vk::Delete},   {"Del", vk::Delete},      {"Insert", vk::Insert},
    {"Ins", vk::Insert},      {"Home", vk::Home},       {"End", vk::End},
    {"PageUp", vk::Prior},    {"PgUp", vk::Prior},      {"PageDown", vk::Next},
    {"PgDn", vk::Next},       {"Left", vk::Left},       {"Right", vk::Right},
    {"Up", vk::Up},           {"Down", vk::Down},       {"Space", vk::Space},
    {"Shift", vk::Shift},     {"Ctrl", vk::Control},    {"Control", vk::Control},
    {"Alt", vk::Menu},        {"Pause", vk::Pause},     {"CapsLock", vk::Capital},
    {"NumLock", vk::NumLock}, {"ScrollLock", vk::Scroll}, {"NumMultiply", vk::Multiply},
    {"NumAdd", vk::Add},      {"NumSubtract", vk::Subtract}, {"NumDecimal", vk::Decimal},
    {"NumDivide", vk::Divide},
};

// Punctuation keys of a US keyboard: unshifted and shifted character.
struct OemKey {
    int vk;
    char plain;
    char shifted;
};

constexpr OemKey kOemKeys[] = {
    {186, ';', ':'}, {187, '=', '+'}, {188, ',', '<'}, {189, '-', '_'},  {190, '.', '>'},
    {191, '/', '?'}, {192, '`', '~'}, {219, '[', '{'}, {220, '\\', '|'}, {221, ']', '}'},
    {222, '\'', '"'},
};

constexpr char kShiftedDigits[] = ")!@#$%^&*(";

bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

std::optional<int> parseKeyName(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (text.size() == 1) {
        unsigned char c = static_cast<unsigned char>(text[0]);
        if (std::isalpha(c)) return std::toupper(c);
        if (std::isdigit(c)) return c;
        for (const OemKey& k : kOemKeys)
            if (k.plain == text[0]) return k.vk;
        return std::nullopt;
    }
    for (const NamedKey& k : kNamedKeys)
        if (equalsNoCase(text, k.name)) return k.vk;
    // F1..F24
    if ((text[0] == 'F' || text[0] == 'f') && text.size() <= 3) {
        int n = 0;
        for (char c : text.substr(1)) {
            if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
            n = n * 10 + (c - '0');
        }
        if (n >= 1 && n <= 24) return vk::F1 + n - 1;
        return std::nullopt;
    }
    // Num0..Num9: the keypad digits.
    if (text.size() == 4 && equalsNoCase(text.substr(0, 3), "num") &&
        std::isdigit(static_cast<unsigned char>(text[3])))
        return vk::Numpad0 + (text[3] - '0');
    return std::nullopt;
}

std::optional<KeyChord> parseKeyChord(std::string_view text) {
    KeyChord chord;
    // Modifiers end at '+'; a '+' that stands last or alone is the key itself.
    while (true) {
        size_t plus = text.find('+');
        if (plus == std::string_view::npos || plus == 0 || plus + 1 == text.size()) break;
        std::string_view mod = text.substr(0, plus);
        if (equalsNoCase(mod, "Shift"))
            chord.shift = true;
        else if (equalsNoCase(mod, "Ctrl") || equalsNoCase(mod, "Control"))
            chord.ctrl = true;
        else if (equalsNoCase(mod, "Alt"))
            chord.alt = true;
        else
            return std::nullopt;
        text.remove_prefix(plus + 1);
    }
    if (text.size() == 1 && !std::isalnum(static_cast<unsigned char>(text[0]))) {
        // A shifted punctuation character stands for its key with Shift.
        if (auto k = keyForChar(text[0])) {
            chord.vk = k->vk;
            chord.shift = chord.shift || k->shift;
            return chord;
        }
        return std::nullopt;
    }
    auto code = parseKeyName(text);
    if (!code) return std::nullopt;
    chord.vk = *code;
    return chord;
}

std::string keyName(int code) {
    if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9'))
        return std::string(1, static_cast<char>(code));
    if (code >= vk::F1 && code < vk::F1 + 24) return "F" + std::to_string(code - vk::F1 + 1);
    if (code >= vk::Numpad0 && code <= vk::Numpad0 + 9)
        return "Num" + std::to_string(code - vk::Numpad0);
    for (const OemKey& k : kOemKeys)
        if (k.vk == code) return std::string(1, k.plain);
    for (const NamedKey& k : kNamedKeys)
        if (k.vk == code) return k.name;
    return "#" + std::to_string(code);
}

char charForKey(const KeyChord& chord) {
    int code = chord.vk;
    if (chord.alt) return 0;
    if (code >= 'A' && code <= 'Z') {
        if (chord.ctrl) return static_cast<char>(code - 'A' + 1);
        return static_cast<char>(chord.shift ? code : code - 'A' + 'a');
    }
    if (chord.ctrl) return 0;
    if (code >= '0' && code <= '9') return chord.shift ? kShiftedDigits[code - '0'] : code;
    if (code >= vk::Numpad0 && code <= vk::Numpad0 + 9) return static_cast<char>('0' + code - vk::Numpad0);
    switch (code) {
    case vk::Space: return ' ';
    case vk::Return: return '\r';
    case vk::Tab: return '\t';
    case vk::Escape: return 27;
    case vk::Back: return 8;
    case vk::Multiply: return '*';
    case vk::Add: return '+';
    case vk::Subtract: return '-';
    case vk::Decimal: return '.';
    case vk::Divide: return '/';
    default: break;
    }
    for (const OemKey& k : kOemKeys)
        if (k.vk == code) return chord.shift ? k.shifted : k.plain;
    return 0;
}

std::optional<KeyChord> keyForChar(char c) {
    unsigned char u = static_cast<unsigned char>(c);
    KeyChord chord;
    if (std::isalpha(u)) {
        chord.vk = std::toupper(u);
        chord.shift = std::isupper(u);
        return chord;
    }
    if (std::isdigit(u)) {
        chord.vk = u;
        return chord;
    }
    if (const char* p = std::strchr(kShiftedDigits, c); p && c) {
        chord.vk = '0' + static_cast<int>(p - kShiftedDigits);
        chord.shift = true;
        return chord;
    }
    switch (c) {
    case ' ': chord.vk = vk::Space; return chord;
    case '\t': chord.vk = vk::Tab; return chord;
    case '\n':
    case '\r': chord.vk = vk::Return; return chord;
    default: break;
    }
    for (const OemKey& k : kOemKeys) {
        if (k.plain == c) {
            chord.vk = k.vk;
            return chord;
        }
        if (k.shifted == c) {
            chord.vk = k.vk;
            chord.shift = true;
            return chord;
        }
    }
    return std::nullopt;
}

}  // namespace platform::script
