/*
 * Feeds script text to parseScript and checks the steps or the error that come back. A parsed
 * command becomes a Step whose action decides how the shared fields (keys, text, number, flag,
 * control and so on) are to be read, so the tests look at the fields that matter for the action at
 * hand. Many cases go through two helpers, one for a script of a single step and one for a script
 * that must fail. A failure yields a message naming the line, and no steps.
 */
#include "platform/script/script_parser.h"

#include <gtest/gtest.h>

using namespace platform::script;

namespace {

// Parses a script that must hold exactly one step. EXPECT records a failure without stopping, so
// an empty result is answered with a default Step rather than by indexing an empty vector.
Step only(const std::string& text) {
    ParseResult r = parseScript(text);
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.script.steps.size(), 1u);
    return r.script.steps.empty() ? Step{} : r.script.steps[0];
}

// Returns the message of a script that must fail. The steps must be empty even when earlier lines
// were good, as with an idle line before a misspelt action, so a broken script leaves nothing to
// run.
std::string errorOf(const std::string& text) {
    ParseResult r = parseScript(text);
    EXPECT_FALSE(r.ok) << text;
    EXPECT_TRUE(r.script.steps.empty());
    return r.error;
}

TEST(ScriptParser, CommentsAndBlankLinesAreSkippedAndLinesCounted) {
    ParseResult r = parseScript("# a session\n\n  key F1\r\n\t# note\nidle 3\n");
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(r.script.steps.size(), 2u);
    EXPECT_EQ(r.script.steps[0].line, 3);
    EXPECT_EQ(r.script.steps[0].source, "key F1");
    EXPECT_EQ(r.script.steps[1].line, 5);
    EXPECT_EQ(r.script.steps[1].action, Action::Idle);
    EXPECT_EQ(r.script.steps[1].number, 3);
}

TEST(ScriptParser, KeysAndTyping) {
    Step s = only("key Shift+F1 Esc =");
    EXPECT_EQ(s.action, Action::Key);
    ASSERT_EQ(s.keys.size(), 3u);
    EXPECT_EQ(s.keys[0].shift, platform::ShiftDown);
    EXPECT_EQ(s.keys[1].vk, 27);
    EXPECT_EQ(s.keys[2].vk, 187);

    // Once C++ has read the literal, the script holds backslash escapes inside its quotes; the
    // parser turns them into two quote characters and a tab.
    s = only("type \"abc \\\"x\\\"\\tend\"");
    EXPECT_EQ(s.action, Action::Type);
    EXPECT_EQ(s.text, "abc \"x\"\tend");

    EXPECT_EQ(only("type \"\\x41\\x7e\"").text, "A~");
    EXPECT_EQ(errorOf("type \"\\x4\""), "line 1: \\x needs two hex digits");

    s = only("hold Esc after 3");
    EXPECT_EQ(s.action, Action::Hold);
    EXPECT_EQ(s.keys[0].vk, 27);
    EXPECT_EQ(s.number, 3);
    // Without a count, hold falls back to 1.
    EXPECT_EQ(only("hold Esc").number, 1);
    EXPECT_EQ(only("keydown Shift").keys[0].vk, 16);
}

TEST(ScriptParser, ControlsByIdOrText) {
    Step s = only("click 101 ctrl");
    EXPECT_EQ(s.action, Action::Click);
    EXPECT_EQ(s.control.id.value_or(0), 101);
    EXPECT_TRUE(s.flag);

    // Quotes decide the kind of reference: a bare 101 is an id, while a quoted one is the
    // control's text and leaves id empty.
    s = only("click \"101\"");
    EXPECT_FALSE(s.control.id);
    EXPECT_EQ(s.control.text, "101");

    s = only("set \"Find what\" \"abc\"");
    EXPECT_EQ(s.action, Action::Set);
    EXPECT_EQ(s.control.text, "Find what");
    EXPECT_EQ(s.text, "abc");

    s = only("check 205 off");
    EXPECT_EQ(s.action, Action::Check);
    EXPECT_FALSE(s.flag);

    // For select, flag tells the two forms apart: true means an item index in number, false an
    // item text in text.
    s = only("select 300 index 2");
    EXPECT_TRUE(s.flag);
    EXPECT_EQ(s.number, 2);
    s = only("select 300 \"e=tele\"");
    EXPECT_FALSE(s.flag);
    EXPECT_EQ(s.text, "e=tele");

    s = only("double-click 300 \"[..]\"");
    EXPECT_EQ(s.action, Action::DoubleClick);
    EXPECT_EQ(s.text, "[..]");
    // number2 is 1 when an item text follows the control and 0 when none does.
    EXPECT_EQ(s.number2, 1);
    EXPECT_EQ(only("double-click 300").number2, 0);

    s = only("click-cell B3 ctrl shift in 101");
    EXPECT_EQ(s.action, Action::ClickCell);
    EXPECT_EQ(s.text, "B3");
    // The modifier words are combined as bits in number. The control after "in" is optional, and
    // hasControl marks that one was given.
    EXPECT_EQ(s.number, platform::CtrlDown | platform::ShiftDown);
    EXPECT_TRUE(s.hasControl);
    EXPECT_EQ(s.control.id.value_or(0), 101);
    EXPECT_EQ(only("click-cell C").text, "C");
    s = only("drag-cells A1 C5");
    EXPECT_EQ(s.action, Action::DragCells);
    EXPECT_EQ(s.text2, "C5");
}

TEST(ScriptParser, CommandsByNumberOrPath) {
    Step s = only("menu 24331");
    EXPECT_EQ(s.action, Action::Menu);
    EXPECT_EQ(s.command.id.value_or(0), 24331);
    s = only("toolbar \"File|Save\"");
    EXPECT_EQ(s.action, Action::Toolbar);
    EXPECT_EQ(s.command.path, "File|Save");
    EXPECT_EQ(only("hover 5").action, Action::Hover);
    EXPECT_EQ(only("highlight File|Sheet").command.path, "File|Sheet");
    // The key after "with" is stored in keys, the same field the key action uses.
    s = only("highlight 24333 with F1");
    ASSERT_EQ(s.keys.size(), 1u);
    EXPECT_EQ(s.keys[0].vk, 112);
}

TEST(ScriptParser, AnswersToPrompts) {
    Step s = only("answer yes caption \"Save changes\"");
    EXPECT_EQ(s.action, Action::Answer);
    // Lowercase yes is accepted but stored as "Yes", so compare against that spelling.
    EXPECT_EQ(s.text, "Yes");
    EXPECT_EQ(s.caption, "Save changes");

    // The bare word cancel sets flag; in quotes it is ordinary text to enter, which keeps that
    // text available as an answer.
    s = only("input cancel");
    EXPECT_TRUE(s.flag);
    s = only("input \"cancel\"");
    EXPECT_FALSE(s.flag);
    EXPECT_EQ(s.text, "cancel");

    s = only("file out/jan.vts caption Open");
    EXPECT_EQ(s.action, Action::File);
    EXPECT_EQ(s.text, "out/jan.vts");
    EXPECT_EQ(s.caption, "Open");
}

TEST(ScriptParser, Expectations) {
    struct Case {
        const char* text;
        Action action;
        bool flag;
    };
    // Opposite expectations share one action and differ in flag: exists and missing both give
    // ExpectExists, with true and false. For expect file, flag is set by the contains form
    // instead.
    const Case cases[] = {
        {"expect transcript \"SS Error\"", Action::ExpectTranscript, false},
        {"expect file a.txt \"x\\n\"", Action::ExpectFile, false},
        {"expect file a.txt contains x", Action::ExpectFile, true},
        {"expect exists a.txt", Action::ExpectExists, true},
        {"expect missing a.txt", Action::ExpectExists, false},
        {"expect text 101 \"\"", Action::ExpectText, false},
        {"expect checked 102", Action::ExpectChecked, true},
        {"expect unchecked 102", Action::ExpectChecked, false},
        {"expect gray 500", Action::ExpectGray, true},
        {"expect enabled File|Save", Action::ExpectGray, false},
        {"expect menu-checked 230", Action::ExpectMenuCheck, true},
        {"expect caption \"VELM\"", Action::ExpectCaption, false},
        {"expect status \"Ready\"", Action::ExpectStatus, false},
        {"expect focus 101", Action::ExpectFocus, false},
        {"expect cells A1:B2 \"A1 x\\n\"", Action::ExpectCells, false},
        {"expect active-cell IV16384", Action::ExpectActiveCell, false},
        {"expect selection A1:B2", Action::ExpectSelection, false},
        {"expect active-cell IV16384", Action::ExpectActiveCell, false},
        {"expect selection A1:B2", Action::ExpectSelection, false},
        {"expect clipboard \"a\\tb\"", Action::ExpectClipboard, false},
        {"dump clipboard", Action::DumpClipboard, false},
        {"dump file out.txt", Action::DumpFile, false},
        {"mouse", Action::Mouse, false},
        {"mouse nonclient", Action::Mouse, true},
        {"clipboard abc", Action::Clipboard, false},
        {"print-to out/pdf", Action::PrintTo, false},
        {"expect cursor 24000", Action::ExpectCursor, false},
        {"expect visible 106", Action::ExpectVisible, true},
        {"expect hidden 106", Action::ExpectVisible, false},
        {"expect control-enabled OK", Action::ExpectControlEnabled, true},
        {"expect control-disabled OK", Action::ExpectControlEnabled, false},
        {"expect dialog Find", Action::ExpectDialog, true},
        {"expect no-dialog", Action::ExpectDialog, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Step s = only(c.text);
        EXPECT_EQ(s.action, c.action);
        EXPECT_EQ(s.flag, c.flag);
    }
    // A number may stand before the expected status text; it goes into number and leaves text
    // untouched.
    Step s = only("expect status 2 \"A1\"");
    EXPECT_EQ(s.number, 2);
    EXPECT_EQ(s.text, "A1");
}

TEST(ScriptParser, BlocksKeepTheirLinesAsWritten) {
    ParseResult r = parseScript(
        "expect file out.csv <<END\n"
        "a,b\n"
        "  # not a comment ${X}\n"
        "END\n"
        "idle\n");
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(r.script.steps.size(), 2u);
    EXPECT_EQ(r.script.steps[0].text, "out.csv");
    EXPECT_EQ(r.script.steps[0].text2, "a,b\n  # not a comment ${X}\n");
    EXPECT_EQ(r.script.steps[0].line, 1);
    EXPECT_EQ(r.script.steps[1].line, 5);

    // Inside a block neither dollar signs nor backslash escapes are processed: the four characters
    // \x41 stay four characters, and the raw byte 1 passes through.
    r = parseScript("echo <<END\npay $$5 \"${X}\" \\x41\x01\nEND\n");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.script.steps[0].text, "pay $$5 \"${X}\" \\x41\x01\n");
}

TEST(ScriptParser, VariablesExpandAndUnknownOnesAreErrors) {
    // An empty optional is how the lookup reports an unknown name; the parser must turn it into an
    // error, not into empty text.
    auto lookup = [](const std::string& name) -> std::optional<std::string> {
        if (name == "WORK") return std::string("/tmp/w");
        return std::nullopt;
    };
    // The script reads \$5 here: the backslash makes the dollar sign literal and is itself
    // dropped.
    ParseResult r = parseScript("file ${WORK}/a.vts\necho \"cost \\$5 in ${WORK}\"\n", lookup);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.script.steps[0].text, "/tmp/w/a.vts");
    EXPECT_EQ(r.script.steps[1].text, "cost $5 in /tmp/w");

    // A doubled dollar sign is no escape and stays doubled, two adjacent references both expand,
    // and the \x01 escape becomes a single byte.
    r = parseScript("echo \"$$5 ${WORK}${WORK}\\x01\"\n", lookup);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.script.steps[0].text, "$$5 /tmp/w/tmp/w\x01");

    r = parseScript("idle\nfile ${NOPE}/a\n", lookup);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.errorLine, 2);
    EXPECT_EQ(r.error, "line 2: unknown variable ${NOPE}");
}

TEST(ScriptParser, MistakesNameTheLineAndTheFault) {
    EXPECT_EQ(errorOf("idle\nkye F1"), "line 2: unknown action 'kye'");
    EXPECT_EQ(errorOf("key F99"), "line 1: unknown key 'F99'");
    EXPECT_EQ(errorOf("key"), "line 1: missing key");
    EXPECT_EQ(errorOf("type \"abc"), "line 1: text without closing '\"'");
    // A reference runs to its closing brace, so the quote after X does not end the text and the
    // missing brace is the fault reported. In the next case the brace is there, and the missing
    // quote is reported instead.
    EXPECT_EQ(errorOf("type \"${X\""), "line 1: '${' without '}'");
    EXPECT_EQ(errorOf("type \"${X}"), "line 1: text without closing '\"'");
    EXPECT_EQ(errorOf("check 101 maybe"), "line 1: expected on or off, not 'maybe'");
    EXPECT_EQ(errorOf("answer Perhaps"),
              "line 1: unknown button 'Perhaps' (OK, Cancel, Yes, No, Retry, Abort, Ignore)");
    EXPECT_EQ(errorOf("idle 0"), "line 1: count of idle passes must be at least 1");
    EXPECT_EQ(errorOf("idle x"), "line 1: count of idle passes must be a number, not 'x'");
    EXPECT_EQ(errorOf("close now"), "line 1: unexpected 'now'");
    EXPECT_EQ(errorOf("expect file a <<EOF\nabc\n"),
              "line 1: block without its closing line 'EOF'");
    // Row 0 does not exist, so B0 is refused. A column letter alone is a heading, which click-cell
    // takes (C in an earlier test) but active-cell does not.
    EXPECT_EQ(errorOf("click-cell B0"), "line 1: 'B0' names no cell or heading");
    EXPECT_EQ(errorOf("expect active-cell B"), "line 1: 'B' names no cell");
    // IV is column 9 * 26 + 22 = 256 and is accepted in the expectations above; IW is 257, and one
    // bad corner refuses the whole range.
    EXPECT_EQ(errorOf("dump cells A1:IW2"), "line 1: 'A1:IW2' names no cell range");
    EXPECT_EQ(errorOf("dump screen"), "line 1: dump needs file, cells or clipboard, not 'screen'");
    // Only a part of this message is compared, so the rest of its wording is not fixed here.
    EXPECT_NE(errorOf("expect nothing").find("unknown expectation 'nothing'"), std::string::npos);
    EXPECT_EQ(errorOf("expect cursor beam"),
              "line 1: unknown cursor 'beam' (arrow, hourglass or a resource number)");
}

}  // namespace
