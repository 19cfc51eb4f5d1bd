#include "engine/view/cell_editor.h"

#include <gtest/gtest.h>

namespace {

using engine::view::CellEditor;
using engine::view::utf8Of;

TEST(CellEditor, EditsAtTheCaret) {
    CellEditor ed;
    ed.start("=A1+B");
    EXPECT_EQ(ed.caret(), 5);
    ed.insert("2");
    ed.home();
    ed.erase();
    EXPECT_EQ(ed.text(), "A1+B2");
    ed.end();
    ed.left();
    ed.backspace();
    EXPECT_EQ(ed.text(), "A1+2");
    EXPECT_EQ(ed.caret(), 3);
    ed.home();
    ed.backspace();  // nothing before the caret
    ed.end();
    ed.erase();  // nothing after it
    EXPECT_EQ(ed.text(), "A1+2");
}

TEST(CellEditor, CaretNeverSplitsACharacter) {
    CellEditor ed;
    ed.start(
        "a\xC3\xA9"
        "b");  // a, e-acute, b
    ed.left();
    ed.left();
    EXPECT_EQ(ed.caret(), 1);
    ed.right();
    EXPECT_EQ(ed.caret(), 3);
    ed.backspace();
    EXPECT_EQ(ed.text(), "ab");
    ed.setText("\xC3\xA9");
    ed.setCaret(1);
    EXPECT_EQ(ed.caret(), 0);
    ed.setCaret(99);
    EXPECT_EQ(ed.caret(), 2);
}

TEST(CellEditor, Utf8OfCharacterCodes) {
    EXPECT_EQ(utf8Of('x'), "x");
    EXPECT_EQ(utf8Of(0xE9), "\xC3\xA9");
    EXPECT_EQ(utf8Of(0x20AC), "\xE2\x82\xAC");
    EXPECT_EQ(utf8Of(0), "");
    EXPECT_EQ(utf8Of(0xD800), "");
}

}  // namespace
