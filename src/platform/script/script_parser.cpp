/*
 * Turns the text of a script into a list of steps, or into one error that carries its line number.
 * Each line is trimmed, joined with its block of following lines if it opens one, cut into tokens
 * with variables filled in, and read by an Args cursor that parseStep drives by the line's first
 * word. Failures at any depth are thrown as ParseError and caught in parseScript, which stops at
 * the first. Names of keys, buttons, cells and ranges are checked here, so a misspelt one is
 * reported before any step runs.
 */
#include "platform/script/script_parser.h"

#include <cctype>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/script/cell_names.h"
#include "platform/script/transcript.h"
#include "platform/services/text_case.h"

namespace platform::script {

namespace {

// The quoted flag outlives the quotes because it changes the meaning: a bare 12 is an id and a
// bare cancel a keyword, while "12" and "cancel" in quotes are plain text.
struct Token {
    std::string text;
    bool quoted = false;
};

// Thrown with the bare reason; parseScript puts "line N: " in front, so messages here should not
// name the line.
struct ParseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return std::string(s.substr(b, e - b));
}

// Replaces each ${NAME} by its value. The value is copied without another scan, so a "${" inside
// it stays as it is. A name the lookup does not know is an error rather than an empty text, and
// with no lookup at all every reference fails.
std::string expand(std::string_view s, const VariableLookup& lookup) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '$' && i + 1 < s.size() && s[i + 1] == '{') {
            size_t close = s.find('}', i + 2);
            if (close == std::string_view::npos) throw ParseError("'${' without '}'");
            std::string name(s.substr(i + 2, close - i - 2));
            std::optional<std::string> value;
            if (lookup) value = lookup(name);
            if (!value) throw ParseError("unknown variable ${" + name + "}");
            out += *value;
            i = close;
        } else {
            out += s[i];
        }
    }
    return out;
}

// Splits a line at white space. A quote opens a quoted token only where a token starts; inside a
// bare word it is an ordinary character. The closing quote ends the token even with no space after
// it, so "a"b gives two tokens.
std::vector<Token> tokenize(std::string_view line, const VariableLookup& lookup) {
    std::vector<Token> tokens;
    size_t i = 0;
    while (i < line.size()) {
        if (std::isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
            continue;
        }
        Token token;
        if (line[i] == '"') {
            token.quoted = true;
            std::string text;
            // Variables go in once the text is known to close: where, and "${NAME}".
            std::vector<std::pair<size_t, std::string_view>> variables;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                // A backslash that is the line's last character is not an escape. It is added as
                // text, and the missing closing quote is then reported.
                if (c == '\\' && i < line.size()) {
                    char n = line[i++];
                    switch (n) {
                        case 'n':
                            text += '\n';
                            break;
                        case 't':
                            text += '\t';
                            break;
                        case 'r':
                            text += '\r';
                            break;
                        case '\\':
                            text += '\\';
                            break;
                        case '"':
                            text += '"';
                            break;
                        case '$':
                            text += '$';
                            break;
                        case 'x': {
                            auto hex = [](char h) {
                                return std::isxdigit(static_cast<unsigned char>(h))
                                           ? (std::isdigit(static_cast<unsigned char>(h))
                                                  ? h - '0'
                                                  : (std::tolower(h) - 'a' + 10))
                                           : -1;
                            };
                            // Both digits must lie inside the line before they are read. \x41
                            // gives 4 * 16 + 1 = 65, the letter A; the result is one byte, so a
                            // UTF-8 character needs one escape for each of its bytes.
                            if (i + 1 >= line.size() || hex(line[i]) < 0 || hex(line[i + 1]) < 0)
                                throw ParseError("\\x needs two hex digits");
                            text += static_cast<char>(hex(line[i]) * 16 + hex(line[i + 1]));
                            i += 2;
                            break;
                        }
                        default:
                            throw ParseError(std::string("unknown escape '\\") + n + "'");
                    }
                    continue;
                }
                if (c == '$' && i < line.size() && line[i] == '{') {
                    // A variable ends at its '}' inside the quotes.
                    size_t close = line.find_first_of("}\"", i + 1);
                    // With neither '}' nor a quote ahead, the '$' is kept as text and the loop
                    // runs on to the error for the missing closing quote.
                    if (close != std::string_view::npos) {
                        if (line[close] != '}') throw ParseError("'${' without '}'");
                        // Here i is already past the '$', so i - 1 is where the reference starts.
                        // In "a${N}" with its opening quote at 0, i is 3 and close is 5: the piece
                        // starts at 2, is 4 characters long and reads ${N}, to go in at offset 1
                        // of the text.
                        variables.emplace_back(text.size(), line.substr(i - 1, close + 2 - i));
                        i = close + 1;
                        continue;
                    }
                }
                text += c;
            }
            if (!closed) throw ParseError("text without closing '\"'");
            size_t from = 0;
            // Splices the values in between the pieces of literal text. The offsets count
            // characters of the unescaped text without any values, so they stay right however long
            // the values are. Since an escaped \$ was not recorded, \${N} remains literal.
            for (const auto& [at, variable] : variables) {
                token.text.append(text, from, at - from);
                token.text += expand(variable, lookup);
                from = at;
            }
            token.text.append(text, from);
        } else {
            size_t start = i;
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
            // Bare words have no escapes. Expansion comes after the split, so a value with spaces
            // stays one token, and as the token is not quoted, a value such as 12 still counts as
            // a number.
            token.text = expand(line.substr(start, i - start), lookup);
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

// An optional minus and digits, at most nine characters in all. The limit keeps std::stoi within a
// 32-bit int: 999999999 passes, while 1234567890 is no number and is taken as text where text is
// allowed.
bool isNumber(const std::string& s) {
    if (s.empty()) return false;
    size_t i = (s[0] == '-') ? 1 : 0;
    if (i == s.size()) return false;
    for (; i < s.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    return s.size() < 10;
}

// Keywords match only unquoted and in exact case, which lets a script pass the same word as text
// by quoting it.
bool isWord(const Token& t, const char* word) {
    return !t.quoted && t.text == word;
}

// Walks the tokens of one line after its action word.
class Args {
  public:
    // first is 1 for a script line, since the caller has already taken the action word.
    Args(std::vector<Token> tokens, size_t first) : tokens_(std::move(tokens)), pos_(first) {}

    bool done() const { return pos_ >= tokens_.size(); }
    bool peekWord(const char* word) const { return !done() && isWord(tokens_[pos_], word); }

    // Takes the next token; `what` completes the message "missing ..." when the line is too short.
    // The reference stays valid as long as the Args object, because tokens_ is not changed after
    // construction.
    const Token& next(const char* what) {
        if (done()) throw ParseError(std::string("missing ") + what);
        return tokens_[pos_++];
    }
    std::string text(const char* what) { return next(what).text; }

    int number(const char* what) {
        const Token& t = next(what);
        // A quoted number is refused here, in line with numberOrText, where quotes turn digits
        // into text.
        if (t.quoted || !isNumber(t.text))
            throw ParseError(std::string(what) + " must be a number, not '" + t.text + "'");
        return std::stoi(t.text);
    }

    ControlRef control() {
        ControlRef ref;
        numberOrText("control (its id or its text)", ref.id, ref.text);
        return ref;
    }

    CommandRef command() {
        CommandRef ref;
        numberOrText("command (its number or menu path)", ref.id, ref.path);
        return ref;
    }

    bool onOff() {
        const Token& t = next("on or off");
        if (isWord(t, "on")) return true;
        if (isWord(t, "off")) return false;
        throw ParseError("expected on or off, not '" + t.text + "'");
    }

    // Optional trailing "caption TEXT".
    std::string optionalCaption() {
        if (peekWord("caption")) {
            ++pos_;
            return text("caption text");
        }
        return {};
    }

    // Optional trailing "in CONTROL".
    bool optionalIn(ControlRef& ref) {
        if (peekWord("in")) {
            ++pos_;
            ref = control();
            return true;
        }
        return false;
    }

    // Rejects leftover tokens, so a misspelt optional word such as "captoin" is an error instead
    // of being ignored.
    void end() {
        if (!done()) throw ParseError("unexpected '" + tokens_[pos_].text + "'");
    }

  private:
    // An unquoted number sets `number`, anything else `text`.
    void numberOrText(const char* what, std::optional<int>& number, std::string& text) {
        const Token& t = next(what);
        if (!t.quoted && isNumber(t.text))
            number = std::stoi(t.text);
        else
            text = t.text;
    }

    std::vector<Token> tokens_;
    size_t pos_;
};

// For actions that press a whole chord, such as Ctrl+F1.
KeyChord chordOf(const std::string& name) {
    auto chord = parseKeyChord(name);
    if (!chord) throw ParseError("unknown key '" + name + "'");
    return *chord;
}

// For actions where a key is held or released by itself: a chord name is refused, and the shift
// state stays NoShift. "Ctrl" alone is a valid name here.
KeyChord plainKeyOf(const std::string& name) {
    auto vk = parseKeyName(name);
    if (!vk) throw ParseError("unknown key '" + name + "'");
    KeyChord chord;
    chord.vk = *vk;
    return chord;
}

// Checks the name but returns it as written; whoever runs the step parses it again. headingsToo
// also admits a column "B" or a row "3".
std::string cellOf(Args& a, bool headingsToo) {
    std::string text = a.text("cell");
    if (!parseCellName(text, headingsToo))
        throw ParseError("'" + text + "' names no cell" + (headingsToo ? " or heading" : ""));
    return text;
}

std::string rangeOf(Args& a) {
    std::string text = a.text("cell range");
    if (!parseCellRange(text)) throw ParseError("'" + text + "' names no cell range");
    return text;
}

const char* const kButtons[] = {"OK", "Cancel", "Yes", "No", "Retry", "Abort", "Ignore"};

// Returns the spelling of the table, so "ok" and "OK" give the same step text and later
// comparisons need not ignore case.
std::string buttonOf(const std::string& name) {
    for (const char* b : kButtons)
        if (equalsIgnoreCase(b, name)) return b;
    throw ParseError("unknown button '" + name + "' (OK, Cancel, Yes, No, Retry, Abort, Ignore)");
}

// Fills the step for one expectation. Where two words are opposites, such as checked and
// unchecked, they share one action and flag is true for the positive one; for gray and enabled it
// is true for gray. Tokens left over are caught by the end() in parseStep.
void parseExpect(Args& a, Step& s) {
    std::string what = a.text("what to expect");
    if (what == "transcript") {
        s.action = Action::ExpectTranscript;
        s.text = a.text("text");
    } else if (what == "file") {
        s.action = Action::ExpectFile;
        s.text = a.text("file name");
        // A quoted "contains" is not the keyword but the expected contents.
        if (a.peekWord("contains")) {
            a.next("contains");
            s.flag = true;
        }
        s.text2 = a.text("contents");
    } else if (what == "exists" || what == "missing") {
        s.action = Action::ExpectExists;
        s.flag = what == "exists";
        s.text = a.text("file name");
    } else if (what == "text") {
        s.action = Action::ExpectText;
        s.control = a.control();
        s.hasControl = true;
        s.text2 = a.text("text");
    } else if (what == "checked" || what == "unchecked") {
        s.action = Action::ExpectChecked;
        s.flag = what == "checked";
        s.control = a.control();
        s.hasControl = true;
    } else if (what == "gray" || what == "enabled") {
        s.action = Action::ExpectGray;
        s.flag = what == "gray";
        s.command = a.command();
    } else if (what == "menu-checked" || what == "menu-unchecked") {
        s.action = Action::ExpectMenuCheck;
        s.flag = what == "menu-checked";
        s.command = a.command();
    } else if (what == "caption") {
        s.action = Action::ExpectCaption;
        s.text = a.text("caption");
    } else if (what == "status") {
        s.action = Action::ExpectStatus;
        const Token& t = a.next("status text");
        // A bare number must be followed by the text: status 2 "Ready" sets number 2 and text
        // Ready. To expect a status text that is itself a number, the script has to quote it.
        if (!t.quoted && isNumber(t.text)) {
            s.number = std::stoi(t.text);
            s.text = a.text("status text");
        } else {
            s.text = t.text;
        }
    } else if (what == "focus") {
        s.action = Action::ExpectFocus;
        s.control = a.control();
        s.hasControl = true;
    } else if (what == "cursor") {
        s.action = Action::ExpectCursor;
        s.text = a.text("cursor (arrow, hourglass or a resource number)");
        // A resource number is only checked for its form here and stays in text, next to the two
        // named cursors.
        if (s.text != "arrow" && s.text != "hourglass" && !isNumber(s.text))
            throw ParseError("unknown cursor '" + s.text +
                             "' (arrow, hourglass or a resource number)");
    } else if (what == "visible" || what == "hidden") {
        s.action = Action::ExpectVisible;
        s.flag = what == "visible";
        s.control = a.control();
        s.hasControl = true;
    } else if (what == "control-enabled" || what == "control-disabled") {
        s.action = Action::ExpectControlEnabled;
        s.flag = what == "control-enabled";
        s.control = a.control();
        s.hasControl = true;
    } else if (what == "dialog") {
        s.action = Action::ExpectDialog;
        s.flag = true;
        s.text = a.text("dialog caption");
    } else if (what == "no-dialog") {
        // Takes no caption and leaves flag unset by this branch, which is what tells it from
        // "dialog".
        s.action = Action::ExpectDialog;
    } else if (what == "clipboard") {
        s.action = Action::ExpectClipboard;
        s.text = a.text("clipboard text");
    } else if (what == "active-cell") {
        s.action = Action::ExpectActiveCell;
        s.text = cellOf(a, false);
        // hasControl is false when no "in CONTROL" follows; s.control is then left as it was.
        s.hasControl = a.optionalIn(s.control);
    } else if (what == "selection") {
        s.action = Action::ExpectSelection;
        s.text = rangeOf(a);
        s.hasControl = a.optionalIn(s.control);
    } else if (what == "cells") {
        s.action = Action::ExpectCells;
        s.text = rangeOf(a);
        s.text2 = a.text("cell dump");
        s.hasControl = a.optionalIn(s.control);
    } else {
        throw ParseError("unknown expectation '" + what +
                         "' (transcript, file, exists, missing, text, checked, unchecked, gray, "
                         "enabled, menu-checked, menu-unchecked, caption, status, focus, cells, "
                         "clipboard, cursor, visible, "
                         "hidden, control-enabled, control-disabled, dialog, no-dialog, "
                         "active-cell, selection)");
    }
}

// One branch for each action word, each reading its arguments in the order the script gives them.
// Optional parts are tested with peekWord before they are taken, so a branch that does not find
// its keyword leaves the token for the next test or for end().
void parseStep(Args& a, const std::string& verb, Step& s) {
    if (verb == "key") {
        s.action = Action::Key;
        // Reading the first key outside the loop makes at least one required. key F2 Esc stores
        // two chords in that order.
        s.keys.push_back(chordOf(a.text("key")));
        while (!a.done()) s.keys.push_back(chordOf(a.text("key")));
    } else if (verb == "keydown" || verb == "keyup") {
        s.action = verb == "keydown" ? Action::KeyDown : Action::KeyUp;
        s.keys.push_back(plainKeyOf(a.text("key")));
    } else if (verb == "type") {
        s.action = Action::Type;
        s.text = a.text("text to type");
    } else if (verb == "focus") {
        s.action = Action::Focus;
        s.control = a.control();
        s.hasControl = true;
    } else if (verb == "click") {
        s.action = Action::Click;
        s.control = a.control();
        s.hasControl = true;
        if (a.peekWord("ctrl")) {
            a.next("ctrl");
            s.flag = true;
        }
    } else if (verb == "click-cell") {
        s.action = Action::ClickCell;
        s.text = cellOf(a, true);
        // Modifiers may come in either order, and a repeated one changes nothing because the bits
        // are or-ed together.
        while (a.peekWord("ctrl") || a.peekWord("shift"))
            s.number |= a.next("modifier").text == "ctrl" ? CtrlDown : ShiftDown;
        s.hasControl = a.optionalIn(s.control);
    } else if (verb == "double-click-cell") {
        s.action = Action::DoubleClickCell;
        s.text = cellOf(a, true);
        s.hasControl = a.optionalIn(s.control);
    } else if (verb == "drag-cells") {
        s.action = Action::DragCells;
        s.text = cellOf(a, true);
        s.text2 = cellOf(a, true);
        s.hasControl = a.optionalIn(s.control);
    } else if (verb == "set") {
        s.action = Action::Set;
        s.control = a.control();
        s.hasControl = true;
        s.text = a.text("text");
    } else if (verb == "check") {
        s.action = Action::Check;
        s.control = a.control();
        s.hasControl = true;
        s.flag = a.onOff();
    } else if (verb == "select") {
        s.action = Action::Select;
        s.control = a.control();
        s.hasControl = true;
        // Unquoted, index 3 picks by position; an item whose text is "index" has to be quoted.
        if (a.peekWord("index")) {
            a.next("index");
            s.flag = true;
            s.number = a.number("item index");
            // Needed because number() accepts a minus sign.
            if (s.number < 0) throw ParseError("item index must not be negative");
        } else {
            s.text = a.text("item text");
        }
    } else if (verb == "double-click") {
        s.action = Action::DoubleClick;
        s.control = a.control();
        s.hasControl = true;
        // number2 is set to 1 when the script names an item, by index or by text, which keeps
        // double-click 5 apart from double-click 5 index 0.
        if (a.peekWord("index")) {
            a.next("index");
            s.flag = true;
            s.number = a.number("item index");
            s.number2 = 1;
            if (s.number < 0) throw ParseError("item index must not be negative");
        } else if (!a.done()) {
            s.text = a.text("item text");
            s.number2 = 1;
        }
    } else if (verb == "menu" || verb == "highlight" || verb == "toolbar" || verb == "hover") {
        s.action = verb == "menu"        ? Action::Menu
                   : verb == "highlight" ? Action::Highlight
                   : verb == "toolbar"   ? Action::Toolbar
                                         : Action::Hover;
        s.command = a.command();
        // Only highlight takes a held key. After menu, toolbar or hover the word "with" is left
        // over and end() reports it.
        if (s.action == Action::Highlight && a.peekWord("with")) {
            a.next("with");
            s.keys.push_back(plainKeyOf(a.text("key")));
        }
    } else if (verb == "answer") {
        s.action = Action::Answer;
        s.text = buttonOf(a.text("button"));
        s.caption = a.optionalCaption();
    } else if (verb == "input" || verb == "file") {
        s.action = verb == "input" ? Action::Input : Action::File;
        const Token& t =
            a.next(verb == "input" ? "text to enter, or cancel" : "file name, or cancel");
        // An unquoted cancel dismisses the prompt, recorded in flag; in quotes it is the text to
        // enter or the file's name.
        if (isWord(t, "cancel"))
            s.flag = true;
        else
            s.text = t.text;
        s.caption = a.optionalCaption();
    } else if (verb == "idle") {
        s.action = Action::Idle;
        // The count may be left out and is then 1; the range check covers both cases.
        s.number = a.done() ? 1 : a.number("count of idle passes");
        if (s.number < 1) throw ParseError("count of idle passes must be at least 1");
    } else if (verb == "hold") {
        s.action = Action::Hold;
        s.keys.push_back(plainKeyOf(a.text("key")));
        // Set first so that the key counts as held after one poll when no "after" follows.
        s.number = 1;
        if (a.peekWord("after")) {
            a.next("after");
            s.number = a.number("count of polls");
            if (s.number < 1) throw ParseError("count of polls must be at least 1");
        }
    } else if (verb == "slow") {
        s.action = Action::Slow;
        s.number = a.number("milliseconds a poll");
        if (s.number < 1) throw ParseError("milliseconds a poll must be at least 1");
    } else if (verb == "close") {
        s.action = Action::Close;
    } else if (verb == "resize") {
        s.action = Action::Resize;
        s.number = a.number("width");
        s.number2 = a.number("height");
        if (s.number < 1 || s.number2 < 1) throw ParseError("width and height must be positive");
    } else if (verb == "mouse") {
        s.action = Action::Mouse;
        // The two forms exclude each other. With neither word, the step has no control and this
        // branch does not set flag.
        if (a.peekWord("nonclient")) {
            a.next("nonclient");
            s.flag = true;
        } else if (a.peekWord("over")) {
            a.next("over");
            s.control = a.control();
            s.hasControl = true;
        }
    } else if (verb == "print-to") {
        s.action = Action::PrintTo;
        s.text = a.text("folder");
    } else if (verb == "clipboard") {
        s.action = Action::Clipboard;
        s.text = a.text("clipboard text");
    } else if (verb == "wait-for") {
        s.action = Action::WaitFor;
        s.text = a.text("file name");
        // Waits up to 60 seconds unless the script says otherwise.
        s.number = a.done() ? 60 : a.number("seconds");
        if (s.number < 1) throw ParseError("seconds must be at least 1");
    } else if (verb == "echo") {
        s.action = Action::Echo;
        s.text = a.text("text");
    } else if (verb == "dump") {
        std::string what = a.text("file or cells");
        if (what == "file") {
            s.action = Action::DumpFile;
            s.text = a.text("file name");
        } else if (what == "cells") {
            s.action = Action::DumpCells;
            s.text = rangeOf(a);
            s.hasControl = a.optionalIn(s.control);
        } else if (what == "clipboard") {
            s.action = Action::DumpClipboard;
        } else {
            throw ParseError("dump needs file, cells or clipboard, not '" + what + "'");
        }
    } else if (verb == "expect") {
        parseExpect(a, s);
    } else {
        throw ParseError("unknown action '" + verb + "'");
    }
    // Applies to every action, so a branch need not check for surplus arguments itself.
    a.end();
}

// "NAME" after "<<" ends a block of lines that is the line's last text.
std::optional<std::string> blockTerminator(std::string& line) {
    // Looks at the last "<<" in the line. echo << END is cut to "echo" and returns END. If any
    // test fails, the line is left unchanged and is read as an ordinary one.
    size_t at = line.rfind("<<");
    if (at == std::string::npos) return std::nullopt;
    std::string word = trim(std::string_view(line).substr(at + 2));
    if (word.empty()) return std::nullopt;
    // Allowing only letters, digits and underscores keeps most quoted text from being taken for a
    // block: in echo "a << b" the word would be b", whose quote rules it out.
    for (char c : word)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return std::nullopt;
    // The mark must stand apart from what precedes it, so a<<END is plain text.
    if (at > 0 && !std::isspace(static_cast<unsigned char>(line[at - 1]))) return std::nullopt;
    line = trim(std::string_view(line).substr(0, at));
    return word;
}

}  // namespace

// An id takes precedence; numberOrText sets either the id or the text, not both.
std::string ControlRef::describe() const {
    return id ? "control " + std::to_string(*id) : "control \"" + text + "\"";
}

std::string CommandRef::describe() const {
    return id ? "command " + std::to_string(*id) : "menu item \"" + path + "\"";
}

// Splits the whole text first, since a block needs to look ahead at later lines, then parses line
// by line. An error in any line fails the script as a whole.
ParseResult parseScript(std::string_view text, const VariableLookup& lookup) {
    ParseResult result;
    std::vector<std::string> lines;
    size_t start = 0;
    // The <= lets an empty text, or one that ends in a newline, give a last empty line, which is
    // skipped below. The break at the end of the text is what stops the loop.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string line(text.substr(start, end - start));
        // Accepts files with "\r\n" line ends; without this the "\r" would also get into the lines
        // of a block.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        if (end == text.size()) break;
        start = end + 1;
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        int lineNo = static_cast<int>(i) + 1;
        std::string line = trim(lines[i]);
        // '#' starts a comment only as the first character of a trimmed line; further on it
        // belongs to the arguments.
        if (line.empty() || line[0] == '#') continue;
        try {
            // Copied before blockTerminator cuts the line, so the step's source still shows "<<
            // NAME".
            std::string source = line;
            if (auto term = blockTerminator(line)) {
                // The block's lines are taken as written, each ending in a newline.
                std::string block;
                size_t j = i + 1;
                // The closing line may be indented, as it is compared trimmed. Lines inside the
                // block keep their spaces, and blank lines or lines starting with '#' are part of
                // the text.
                for (; j < lines.size() && trim(lines[j]) != *term; ++j) block += lines[j] + "\n";
                if (j == lines.size())
                    throw ParseError("block without its closing line '" + *term + "'");
                // The block goes back into the line as quoted text, so tokenize reads it as one
                // last argument, however many lines it has.
                line += " " + quote(block);
                // Leaves i on the closing line, which the loop's ++i then passes. lineNo was taken
                // earlier, so errors name the line that opened the block.
                i = j;
            }
            std::vector<Token> tokens = tokenize(line, lookup);
            Step step;
            step.line = lineNo;
            step.source = source;
            // Copied because tokens is moved into Args below. The first token exists: the line was
            // not empty, and one holding just "<< NAME" now has the quoted block, which the next
            // test rejects.
            std::string verb = tokens[0].text;
            if (tokens[0].quoted) throw ParseError("a line must start with an action");
            Args args(std::move(tokens), 1);
            parseStep(args, verb, step);
            result.script.steps.push_back(std::move(step));
        } catch (const ParseError& e) {
            // Steps already parsed are dropped, so a failed result cannot be run in part.
            // Exceptions of other types pass through to the caller.
            result.ok = false;
            result.errorLine = lineNo;
            result.error = "line " + std::to_string(lineNo) + ": " + e.what();
            result.script.steps.clear();
            return result;
        }
    }
    return result;
}

}  // namespace platform::script
