/*
 * Checks how the text of a key chord becomes a key code with modifier state, which character that
 * pair types, and how a bare key name maps to a code and back. Chords go through parseKeyChord and
 * then charCodeForKey, while the last test feeds the result of keyName into parseKeyName. Names
 * outside the accepted set must give an empty result.
 */
#include "platform/script/script_keys.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::script;

namespace {

struct ChordCase {
    const char* text;
    int vk;
    ShiftState shift;
    int typed;  // the character the chord types
};

// Ctrl+Z types a control code: 26 is 'Z' (90) less 64. Keys that type no character, such as F1 or
// Delete, give 0.
TEST(ScriptKeys, ChordsGiveCodesModifiersAndCharacters) {
    const ChordCase cases[] = {
        {"F1", 112, NoShift, 0},
        {"Shift+F1", 112, ShiftDown, 0},
        {"F3", 114, NoShift, 0},
        {"F5", 116, NoShift, 0},
        {"F9", 120, NoShift, 0},
        {"Esc", 27, NoShift, 27},
        {"escape", 27, NoShift, 27},
        {"Tab", 9, NoShift, 9},
        {"Enter", 13, NoShift, 13},
        {"Delete", 46, NoShift, 0},
        {"=", 187, NoShift, '='},
        {"Shift+=", 187, ShiftDown, '+'},
        {"+", 187, ShiftDown, '+'},
        {"Num5", 101, NoShift, '5'},
        {"5", '5', NoShift, '5'},
        {"Shift+5", '5', ShiftDown, '%'},
        {"a", 'A', NoShift, 'a'},
        {"Shift+a", 'A', ShiftDown, 'A'},
        {"Ctrl+Z", 'Z', CtrlDown, 26},
        {"Ctrl+Shift+F1", 112, ShiftDown | CtrlDown, 0},
        {"ctrl+shift+f1", 112, ShiftDown | CtrlDown, 0},
        {"Up", 38, NoShift, 0},
        {"PageDown", 34, NoShift, 0},
    };
    for (const ChordCase& c : cases) {
        SCOPED_TRACE(c.text);
        auto chord = parseKeyChord(c.text);
        ASSERT_TRUE(chord);
        EXPECT_EQ(chord->vk, c.vk);
        EXPECT_EQ(chord->shift, c.shift);
        EXPECT_EQ(charCodeForKey(chord->vk, chord->shift), c.typed);
    }
}

TEST(ScriptKeys, UnknownNamesAreRefused) {
    for (const char* text :
         {"", "F0", "F25", "Num", "Numx", "Hyper+A", "Shift+", "Enterx", "é", " "})
        EXPECT_FALSE(parseKeyChord(text)) << text;
    // A key held alone has no modifiers and no shifted characters.
    EXPECT_FALSE(parseKeyName("+"));
    EXPECT_FALSE(parseKeyName("Shift+A"));
}

TEST(ScriptKeys, NamesParseBack) {
    // value_or(-1) turns a refused name into a plain mismatch, so the loop goes on to the
    // remaining codes.
    for (int code : {27, 13, 9, 46, 112, 123, 187, 96, 105, int('A'), int('7'), 38, 16, 17, 222})
        EXPECT_EQ(parseKeyName(keyName(code)).value_or(-1), code) << keyName(code);
}

}  // namespace
