#include "platform/core/virtual_keys.h"

#include <cctype>
#include <cstring>

namespace platform {
namespace {

struct Punctuation {
    int key;
    char plain;
    char shifted;
};

constexpr Punctuation kPunctuation[] = {
    {vk::Semicolon, ';', ':'},    {vk::Equal, '=', '+'},       {vk::Comma, ',', '<'},
    {vk::Minus, '-', '_'},        {vk::Period, '.', '>'},      {vk::Slash, '/', '?'},
    {vk::Backquote, '`', '~'},    {vk::OpenBracket, '[', '{'}, {vk::Backslash, '\\', '|'},
    {vk::CloseBracket, ']', '}'}, {vk::Quote, '\'', '"'},      {vk::Space, ' ', ' '},
};

constexpr char kShiftedDigits[] = ")!@#$%^&*(";

}  // namespace

int charCodeForKey(int key, ShiftState shift, bool capsLock) {
    const bool shifted = (shift & ShiftDown) != 0;
    const bool ctrl = (shift & CtrlDown) != 0;
    if (shift & AltDown) return 0;
    switch (key) {
        case vk::Back:
            return 8;
        case vk::Tab:
            return ctrl ? 0 : 9;
        case vk::Return:
            return 13;
        case vk::Escape:
            return 27;
        default:
            break;
    }
    if (key >= 'A' && key <= 'Z') {
        if (ctrl) return key - 'A' + 1;
        const bool upper = shifted != capsLock;
        return upper ? key : std::tolower(key);
    }
    if (ctrl) return 0;
    if (key >= '0' && key <= '9') return shifted ? kShiftedDigits[key - '0'] : key;
    if (key >= vk::Numpad0 && key <= vk::Numpad0 + 9) return '0' + (key - vk::Numpad0);
    switch (key) {
        case vk::Multiply:
            return '*';
        case vk::Add:
            return '+';
        case vk::Subtract:
            return '-';
        case vk::Decimal:
            return '.';
        case vk::Divide:
            return '/';
        default:
            break;
    }
    for (const auto& p : kPunctuation)
        if (p.key == key) return shifted ? p.shifted : p.plain;
    return 0;
}

KeyStroke keyForChar(char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u >= 'a' && u <= 'z') return {std::toupper(u), NoShift};
    if (u >= 'A' && u <= 'Z') return {u, ShiftDown};
    if (u >= '0' && u <= '9') return {u, NoShift};
    if (const char* at = std::strchr(kShiftedDigits, c); at && c)
        return {'0' + static_cast<int>(at - kShiftedDigits), ShiftDown};
    if (c == '\t') return {vk::Tab, NoShift};
    if (c == '\r' || c == '\n') return {vk::Return, NoShift};
    if (c == 8) return {vk::Back, NoShift};
    if (c == 27) return {vk::Escape, NoShift};
    for (const auto& p : kPunctuation) {
        if (p.plain == c) return {p.key, NoShift};
        if (p.shifted == c) return {p.key, ShiftDown};
    }
    return {};
}

}  // namespace platform
