#pragma once

#include <cstdint>

// Virtual-key codes as the program knows them, and the shift state that
// travels with key messages and control events.
namespace platform {

namespace vk {
inline constexpr int Back = 8;
inline constexpr int Tab = 9;
inline constexpr int Return = 13;
inline constexpr int Shift = 16;
inline constexpr int Control = 17;
inline constexpr int Alt = 18;
inline constexpr int Pause = 19;
inline constexpr int CapsLock = 20;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Insert = 45;
inline constexpr int Delete = 46;
// '0'..'9' are 48..57 and 'A'..'Z' 65..90, as their characters.
inline constexpr int Numpad0 = 96;  // .. Numpad9 = 105
inline constexpr int Multiply = 106;
inline constexpr int Add = 107;
inline constexpr int Subtract = 109;
inline constexpr int Decimal = 110;
inline constexpr int Divide = 111;
inline constexpr int F1 = 112;  // .. F12 = 123
inline constexpr int F2 = 113;
inline constexpr int F3 = 114;
inline constexpr int F5 = 116;
inline constexpr int F9 = 120;
inline constexpr int NumLock = 144;
inline constexpr int ScrollLock = 145;
inline constexpr int Semicolon = 186;
inline constexpr int Equal = 187;  // '=' and '+'
inline constexpr int Comma = 188;
inline constexpr int Minus = 189;
inline constexpr int Period = 190;
inline constexpr int Slash = 191;
inline constexpr int Backquote = 192;
inline constexpr int OpenBracket = 219;
inline constexpr int Backslash = 220;
inline constexpr int CloseBracket = 221;
inline constexpr int Quote = 222;
inline constexpr int Count = 256;
}  // namespace vk

// Bits of the shift state: Shift 1, Ctrl 2, Alt 4 (Shift with Ctrl is 3).
enum ShiftState : std::uint8_t { NoShift = 0, ShiftDown = 1, CtrlDown = 2, AltDown = 4 };

inline ShiftState operator|(ShiftState a, ShiftState b) {
    return static_cast<ShiftState>(static_cast<int>(a) | static_cast<int>(b));
}

// The character a key types on a US keyboard with the given shift state and
// Caps Lock (Ctrl with a letter gives 1..26; Enter 13, Tab 9, Esc 27,
// Backspace 8), or 0 when it types none. Hosts without a keyboard layout of
// their own (the script host) use it to fill Message::charCode.
int charCodeForKey(int key, ShiftState shift, bool capsLock = false);

// The key and shift state that type the character c on a US keyboard
// (key 0 when no key does).
struct KeyStroke {
    int key = 0;
    ShiftState shift = NoShift;
};
KeyStroke keyForChar(char c);

}  // namespace platform
