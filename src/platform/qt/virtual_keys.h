#pragma once

#include <Qt>

namespace platform::qt {

// Virtual-key code of a Qt key as the program knows it (VK_RETURN 13,
// VK_F1 112, the '=' key 187 ...), or 0 for keys without one. Shifted
// symbols give the code of the key that carries them on a US keyboard
// ('+' gives 187, '!' gives '1'); keypad keys give the keypad codes.
int virtualKeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers);

// The character code a key sends as a character message for key codes
// that Qt reports without text (Enter 13, Tab 9, Esc 27, Backspace 8), or 0.
int controlCharFromQt(int qtKey, Qt::KeyboardModifiers modifiers);

}  // namespace platform::qt
