/*
 * Exercises the edit control as a plain text buffer with a selection: searching, line access,
 * insertion, typing, data transfer and caret movement. The controls have no parent and are never
 * created as windows, and the key handlers are called directly, so no application, host or message
 * loop is needed. Positions are character offsets into the whole text, in which a CR LF pair
 * counts as two.
 */
#include "platform/core/edit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace platform;

namespace {

// The 0 stands where other tests pass a text limit, and it cuts nothing here: even the 45
// characters of the search text go in whole.
std::unique_ptr<TEdit> multiLine(const std::string& text) {
    auto edit = std::make_unique<TEdit>(nullptr, 1, text, Rect{0, 0, 100, 100}, 0, true);
    edit->SetText(text);
    return edit;
}

}  // namespace

struct SearchCase {
    int start;
    const char* pattern;
    bool caseSensitive;
    bool wholeWord;
    bool up;
    int expected;
};

TEST(EditSearch, FindsAndSelectsMatches) {
    // The second line starts at 19 and the third at 29, since each CR LF takes two offsets. The
    // text is 45 long, so a start of 999 becomes 45, and "telephone" at 36 to 45 just ends there.
    // The long pattern in the table has one character more than the text.
    const std::string text = "Phone bill, phone\r\n[e=tele]\r\nphones telephone";
    //                        0     6     12          24         31     38
    const SearchCase cases[] = {
        {0, "phone", false, false, false, 0},    // case-blind finds the capitalised word
        {0, "phone", true, false, false, 12},    // case-sensitive skips it
        {1, "phone", false, false, false, 12},   // starts at the start offset
        {13, "phone", false, true, false, -1},   // "phones" and "telephone" are not whole words
        {13, "phone", false, false, false, 29},  // part of a word without wholeWord
        {0, "tele", false, true, false, 22},     // '=' and ']' end a word
        {0, "TELE", true, false, false, -1},
        {29, "[", false, false, true, 19},  // backward from an offset
        {20, "]", false, false, false, 26},
        {17, "phone", false, false, true, 12},  // backward: match ending at the offset counts
        {16, "phone", false, false, true, 0},   // ... one that ends after it does not
        {0, "", false, false, false, -1},       // an empty pattern never matches
        {0, "Phone bill, phone\r\n[e=tele]\r\nphones telephone!", false, false, false, -1},
        {999, "phone", false, false, false, -1},  // start clamped to the end
        {999, "telephone", false, true, true, 36},
    };
    for (const auto& c : cases) {
        auto edit = multiLine(text);
        // A marker selection: no expected match begins at 3, so a search that fails but still
        // moves the selection is noticed.
        edit->SetSelection(3, 4);
        int found = edit->Search(c.start, c.pattern, c.caseSensitive, c.wholeWord, c.up);
        EXPECT_EQ(found, c.expected) << "pattern '" << c.pattern << "' from " << c.start;
        int s = 0, e = 0;
        edit->GetSelection(s, e);
        if (c.expected >= 0) {
            EXPECT_EQ(s, c.expected);
            EXPECT_EQ(e, c.expected + static_cast<int>(std::string(c.pattern).size()));
        } else {
            EXPECT_EQ(s, 3) << "a failed search keeps the selection";
            EXPECT_EQ(e, 4);
        }
    }
}

TEST(EditLines, LineAccessWithBothLineEnds) {
    auto edit = multiLine("ab\r\ncd\nefg");
    EXPECT_EQ(edit->GetNumLines(), 3);
    EXPECT_EQ(edit->GetLine(0), "ab");
    EXPECT_EQ(edit->GetLine(1), "cd");
    EXPECT_EQ(edit->GetLine(2), "efg");
    EXPECT_EQ(edit->GetLine(3), "");
    // The offsets are a 0, b 1, CR 2, LF 3, c 4, d 5, LF 6, e 7. The lone LF counts as one, which
    // puts the third line at 7 and offset 8 on that same line.
    EXPECT_EQ(edit->GetLineIndex(2), 7);
    EXPECT_EQ(edit->GetLineIndex(3), -1);
    EXPECT_EQ(edit->GetLineFromPos(8), 2);
    EXPECT_EQ(edit->GetLineLength(0), 2);

    // Room for two characters and the terminator. The failed call further down must overwrite the
    // "ef" left here with an empty string.
    char buf[3];
    EXPECT_TRUE(edit->GetLine(buf, sizeof buf, 2));
    EXPECT_STREQ(buf, "ef") << "a long line is cut to the buffer";
    EXPECT_FALSE(edit->GetLine(buf, sizeof buf, 5));
    EXPECT_STREQ(buf, "");
}

// A line is removed with the break after it; the last line has none, so the break before it goes
// instead and no empty line stays behind.
TEST(EditLines, DeleteLineTakesItsLineBreak) {
    struct Case {
        const char* text;
        int line;
        const char* expected;
    } cases[] = {
        {"ab\r\ncd\r\nef", 1, "ab\r\nef"},
        {"ab\r\ncd\r\nef", 2, "ab\r\ncd"},
        {"ab\r\ncd\r\nef", 0, "cd\r\nef"},
        {"only", 0, ""},
    };
    for (const auto& c : cases) {
        auto edit = multiLine(c.text);
        EXPECT_TRUE(edit->DeleteLine(c.line));
        EXPECT_EQ(edit->GetText(), c.expected) << c.text << " line " << c.line;
    }
    auto edit = multiLine("x");
    EXPECT_FALSE(edit->DeleteLine(4));
    EXPECT_EQ(edit->GetText(), "x");
}

TEST(EditInsert, ReplacesSelectionWithinTheTextLimit) {
    TEdit bar(nullptr, 106, "old entry", Rect{}, 255);
    bar.SetText("old entry");
    // The edit bar's reload: delete line 0, caret at 0, insert.
    bar.DeleteLine(0);
    bar.SetSelection(0, 0);
    bar.Insert("=SUM(D1:D11)");
    EXPECT_EQ(bar.GetLine(0), "=SUM(D1:D11)");
    EXPECT_TRUE(bar.IsModified());

    // Selects "SUM", offsets 1 to 4. After the insertion the selection is empty and the caret
    // stands behind the new text, at 1 + 3 = 4.
    bar.SetSelection(1, 4);
    bar.Insert("MAX");
    EXPECT_EQ(bar.GetText(), "=MAX(D1:D11)");
    int s, e;
    bar.GetSelection(s, e);
    EXPECT_EQ(s, 4);
    EXPECT_EQ(e, 4);

    bar.SetText(std::string(250, 'a'));
    EXPECT_FALSE(bar.IsModified()) << "SetText clears the modified flag";
    bar.SetSelection(250, 250);
    // Only four of the seven characters fit, as 250 + 4 = 254; the insertion is cut short, not
    // refused.
    bar.Insert("bcdefgh");
    EXPECT_EQ(bar.GetText().size(), 254u) << "a limit of 255 keeps 254 characters";
}

TEST(EditTyping, KeysEditAtTheCaret) {
    TEdit edit(nullptr, 1, "", Rect{}, 6);
    for (char c : std::string("abcdefg")) edit.EvChar(c, NoShift);
    EXPECT_EQ(edit.GetText(), "abcde") << "typing stops at the limit";
    // The caret goes from 5 to 4, then two shifted moves extend the selection back to 2, which
    // covers "cd". X replaces it and leaves the caret at 3, so Backspace takes the X and Delete
    // the "e" after it.
    edit.EvKeyDown(vk::Left, NoShift);
    edit.EvKeyDown(vk::Left, ShiftDown);
    edit.EvKeyDown(vk::Left, ShiftDown);
    EXPECT_EQ(edit.GetSelectedText(), "cd");
    edit.EvChar('X', NoShift);
    EXPECT_EQ(edit.GetText(), "abXe");
    edit.EvChar(8, NoShift);  // Backspace
    edit.EvKeyDown(vk::Delete, NoShift);
    EXPECT_EQ(edit.GetText(), "ab");
    edit.EvKeyDown(vk::Home, NoShift);
    edit.EvChar('>', NoShift);
    EXPECT_EQ(edit.GetText(), ">ab");
    edit.EvChar(13, NoShift);
    EXPECT_EQ(edit.GetText(), ">ab") << "a single-line edit types no line break";
}

TEST(EditTyping, MultiLineEnterAndBackspaceOverLineBreak) {
    auto edit = multiLine("ab");
    edit->SetSelection(2, 2);
    edit->EvChar(13, NoShift);
    edit->EvChar('c', NoShift);
    EXPECT_EQ(edit->GetText(), "ab\r\nc");
    // Moves from 5 to 4, just behind the line break, so that Backspace has the CR LF pair before
    // it.
    edit->EvKeyDown(vk::Left, NoShift);
    edit->EvChar(8, NoShift);
    EXPECT_EQ(edit->GetText(), "abc") << "Backspace removes the whole CR LF";
}

TEST(EditTransfer, FixedBufferInAndOut) {
    char field[8] = "start";
    TEdit edit(nullptr, 1, "", Rect{}, 8);
    edit.BindTransfer(field, sizeof field);
    edit.Transfer(TransferDirection::SetData);
    EXPECT_EQ(edit.GetText(), "start");
    edit.SetText("a longer text");
    // SetData fills the control from the buffer and GetData goes the other way. Of the 13
    // characters set, 7 and the terminator fill the 8 bytes.
    edit.Transfer(TransferDirection::GetData);
    EXPECT_STREQ(field, "a longe") << "cut to the field with its terminator";
}

TEST(EditTyping, UpAndDownKeepTheColumnWherePossible) {
    struct Case {
        int caret;
        int key;
        int expected;
    } cases[] = {
        {5, vk::Down, 10},  // "abcdef\r\nxy\r\nlonger": column 5 is past the end of "xy"
        {9, vk::Down, 13},  // column 1 of "xy" to column 1 of "longer"
        {13, vk::Up, 9},    {9, vk::Up, 1}, {2, vk::Up, 2},  // first line: stays
        {17, vk::Down, 17},                                  // last line: stays
    };
    // Lines start at 0, 8 and 12. From 5, Down aims at column 5, but "xy" has only 2 characters,
    // so the caret stops at its end, 8 + 2 = 10.
    for (const auto& c : cases) {
        auto edit = multiLine("abcdef\r\nxy\r\nlonger");
        edit->SetSelection(c.caret, c.caret);
        edit->EvKeyDown(c.key, NoShift);
        int s = 0, e = 0;
        edit->GetSelection(s, e);
        EXPECT_EQ(s, c.expected) << "from " << c.caret;
        EXPECT_EQ(e, c.expected);
    }
}
