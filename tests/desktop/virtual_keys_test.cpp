/*
 * Checks how Qt keys and their modifiers are translated, first to numeric key codes and then to
 * the control characters of keys that bring no text, by comparing fixed inputs with expected
 * numbers.
 */
#include "platform/qt/virtual_keys.h"

#include <gtest/gtest.h>

using platform::qt::controlCharFromQt;
using platform::qt::virtualKeyFromQt;

namespace {

struct KeyCase {
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    int vk;
};

// The keypad modifier changes the result: Key_Plus gives 107 with it and 187 without. Shift is
// undone instead, since Qt reports the shifted character: Key_Exclam goes back to '1', the key it
// is typed on. A key with no code gives 0.
TEST(DesktopVirtualKeys, MapsQtKeysToKeyCodes) {
    const KeyCase cases[] = {
        {Qt::Key_Return, {}, 13},
        {Qt::Key_Enter, Qt::KeypadModifier, 13},
        {Qt::Key_Escape, {}, 27},
        {Qt::Key_Tab, {}, 9},
        {Qt::Key_Backtab, Qt::ShiftModifier, 9},
        {Qt::Key_Delete, {}, 46},
        {Qt::Key_F1, Qt::ShiftModifier, 112},
        {Qt::Key_F3, {}, 114},
        {Qt::Key_F9, {}, 120},
        {Qt::Key_A, {}, 'A'},
        {Qt::Key_Z, Qt::ControlModifier, 'Z'},
        {Qt::Key_7, {}, '7'},
        {Qt::Key_Equal, {}, 187},
        {Qt::Key_Plus, Qt::ShiftModifier, 187},  // Shift+'=' is still key 187
        {Qt::Key_Exclam, Qt::ShiftModifier, '1'},
        {Qt::Key_Plus, Qt::KeypadModifier, 107},
        {Qt::Key_0, Qt::KeypadModifier, 96},
        {Qt::Key_9, Qt::KeypadModifier, 105},
        {Qt::Key_Period, Qt::KeypadModifier, 110},
        {Qt::Key_Home, Qt::ControlModifier, 36},
        {Qt::Key_PageDown, {}, 34},
        {Qt::Key_CapsLock, {}, 20},
        {Qt::Key_NumLock, {}, 144},
        {Qt::Key_ScrollLock, {}, 145},
        {Qt::Key_Insert, {}, 45},
        {Qt::Key_unknown, {}, 0},
    };
    for (const KeyCase& c : cases)
        EXPECT_EQ(virtualKeyFromQt(c.qtKey, c.modifiers), c.vk)
            << "Qt key 0x" << std::hex << c.qtKey;
}

TEST(DesktopVirtualKeys, ControlCharactersForKeysWithoutText) {
    EXPECT_EQ(controlCharFromQt(Qt::Key_Return, {}), 13);
    EXPECT_EQ(controlCharFromQt(Qt::Key_Escape, {}), 27);
    EXPECT_EQ(controlCharFromQt(Qt::Key_Backspace, {}), 8);
    // Ctrl with a letter gives the letter's place in the alphabet, so C is 3 and Z is 26; without
    // Ctrl the same letter gives 0.
    EXPECT_EQ(controlCharFromQt(Qt::Key_C, Qt::ControlModifier), 3);
    EXPECT_EQ(controlCharFromQt(Qt::Key_Z, Qt::ControlModifier), 26);
    EXPECT_EQ(controlCharFromQt(Qt::Key_C, {}), 0);
    EXPECT_EQ(controlCharFromQt(Qt::Key_F1, {}), 0);
}

}  // namespace
