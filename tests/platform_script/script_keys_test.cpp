#include <gtest/gtest.h>

#include "platform/script/script_keys.h"

using namespace platform::script;

namespace {

struct ChordCase {
    const char* text;
    int vk;
    bool shift, ctrl;
    char produced;
};

TEST(ScriptKeys, ChordsGiveCodesModifiersAndCharacters) {
    const ChordCase cases[] = {
        {"F1", 112, false, false, 0},
        {"Shift+F1", 112, true, false, 0},
        {"F3", 114, false, false, 0},
        {"F5", 116, false, false, 0},
        {"F9", 120, false, false, 0},
        {"Esc", 27, false, false, 27},
        {"escape", 27, false, false, 27},
        {"Tab", 9, false, false, '\t'},
        {"Enter", 13, false, false, '\r'},
        {"Delete", 46, false, false, 0},
        {"=", 187, false, false, '='},
        {"Shift+=", 187, true, false, '+'},
        {"+", 187, true, false, '+'},
        {"Num5", 101, false, false, '5'},
        {"5", '5', false, false, '5'},
        {"Shift+5", '5', true, false, '%'},
        {"a", 'A', false, false, 'a'},
        {"Shift+a", 'A', true, false, 'A'},
        {"Ctrl+Z", 'Z', false, true, 26},
        {"Ctrl+Shift+F1", 112, true, true, 0},
        {"Ctrl+F5", 116, false, true, 0},
        {"Up", 38, false, false, 0},
        {"PageDown", 34, false, false, 0},
    };
    for (const ChordCase& c : cases) {
        SCOPED_TRACE(c.text);
        auto chord = parseKeyChord(c.text);
        ASSERT_TRUE(chord);
        EXPECT_EQ(chord->vk, c.vk);
        EXPECT_EQ(chord->shift, c.shift);
        EXPECT_EQ(chord->ctrl, c.ctrl);
        EXPECT_EQ(charForKey(*chord), c.produced);
    }
}

TEST(ScriptKeys, UnknownNamesAreRefused) {
    for (const char* text : {"", "F0", "F25", "Num", "Numx", "Hyper+A", "Shift+", "Enterx", "é"})
        EXPECT_FALSE(parseKeyChord(text)) << text;
}

TEST(ScriptKeys, EveryTypableCharacterRoundTrips) {
    const std::string typable =
        "abcXYZ0129 =+-_.,;:'\"/?\\|[]{}`~!@#$%^&*()<>";
    for (char c : typable) {
        SCOPED_TRACE(std::string(1, c));
        auto chord = keyForChar(c);
        ASSERT_TRUE(chord);
        EXPECT_EQ(charForKey(*chord), c);
    }
    EXPECT_FALSE(keyForChar('\x7f'));
}

TEST(ScriptKeys, NamesParseBack) {
    for (int code : {27, 13, 9, 46, 112, 123, 187, 96, 105, int('A'), int('7'), 38})
        EXPECT_EQ(parseKeyName(keyName(code)).value_or(-1), code) << keyName(code);
}

}  // namespace
