#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/virtual_keys.h"

namespace platform::script {

// One key with the modifiers held while it is pressed ("Ctrl+Shift+F1").
struct KeyChord {
    int vk = 0;
    ShiftState shift = NoShift;
};

// "F1", "Esc", "Num5", "=", "a", "Shift+F1", "+" (Shift+=) ...; nothing for
// an unknown name. Names are not case-sensitive.
std::optional<KeyChord> parseKeyChord(std::string_view text);

// A key by its name alone, without modifiers ("Esc", "Shift", "Num0", "=").
std::optional<int> parseKeyName(std::string_view text);

// The name parseKeyName accepts for a code ("Esc", "F5", "=", "A", "Num7").
std::string keyName(int vk);

}  // namespace platform::script
