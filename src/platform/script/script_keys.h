#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::script {

// Virtual-key codes as the program's messages carry them.
namespace vk {
constexpr int Back = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Menu = 18, Pause = 19,
              Capital = 20, Escape = 27, Space = 32, Prior = 33, Next = 34, End = 35, Home = 36,
              Left = 37, Up = 38, Right = 39, Down = 40, Insert = 45, Delete = 46,
              Numpad0 = 96, Multiply = 106, Add = 107, Subtract = 109, Decimal = 110,
              Divide = 111, F1 = 112, NumLock = 144, Scroll = 145, OemPlus = 187;
}  // namespace vk

// One key with the modifiers held while it is pressed ("Ctrl+Shift+F1").
struct KeyChord {
    int vk = 0;
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

// "F1", "Esc", "Num5", "=", "a", "Shift+F1" ... ; nothing for an unknown name.
std::optional<KeyChord> parseKeyChord(std::string_view text);

// The key name alone, without modifiers ("Esc", "Shift", "Num0").
std::optional<int> parseKeyName(std::string_view text);

// The name parseKeyChord accepts for a code ("Esc", "F5", "=", "A", "Num7").
std::string keyName(int vk);

// The character a key press produces with the given modifiers, 0 for none
// (US layout: Shift+'=' is '+', Ctrl+letter the control character).
char charForKey(const KeyChord& chord);

// The key and Shift state that type a character; nothing when no key does.
std::optional<KeyChord> keyForChar(char c);

}  // namespace platform::script
