/*
 * Cuts a formula text into lexemes in one pass from left to right, without looking at grammar. The
 * first character picks the branch, and that branch reads the whole piece, fills the lexeme and
 * moves i past it; a failing branch returns at once. Signs are separate operators, so "-5" gives
 * Minus and then the number 5. Positions are byte offsets into the text, counted from 0.
 */
#include "engine/formula/tokenizer.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <system_error>

namespace engine {

namespace {
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isNameStart(char c) {
    // '$' is a name character so that "$A$1" reaches parseCellRef as one word.
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_' || c == '$';
}
bool isNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '$';
}

std::string upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// Length of the number starting at `s` (digits, one point, optional exponent).
size_t numberLength(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && isDigit(s[i])) ++i;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) ++i;
    }
    // The exponent is taken only if a digit follows it. "1.5e3" has length 5, but "2e+" has length
    // 1 and leaves "e+" for the next lexemes.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < s.size() && isDigit(s[j])) {
            while (j < s.size() && isDigit(s[j])) ++j;
            i = j;
        }
    }
    return i;
}
// None means that c is no one-character operator; tokenize then reports it as unexpected. '<' and
// '>' are absent because they may take a second character.
OpCode singleOperator(char c) {
    switch (c) {
        case '+':
            return OpCode::Plus;
        case '-':
            return OpCode::Minus;
        case '*':
            return OpCode::Times;
        case '/':
            return OpCode::Slash;
        case '^':
            return OpCode::Caret;
        case '&':
            return OpCode::Amp;
        case '%':
            return OpCode::Percent;
        case '=':
            return OpCode::Equal;
        case ':':
            return OpCode::Colon;
        default:
            return OpCode::None;
    }
}
}  // namespace

// On success the message and position stay untouched. On failure `out` keeps the lexemes read so
// far, without an End.
bool tokenize(std::string_view text, std::vector<Lexeme>& out, std::string& message,
              int& position) {
    out.clear();
    out.reserve(text.size() / 2 + 2);
    size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            ++i;
            continue;
        }
        Lexeme lx;
        lx.position = static_cast<int>(i);
        // A point starts a number only before a digit: ".5" is a number, while a lone "." ends in
        // the error branch.
        if (isDigit(c) || (c == '.' && i + 1 < text.size() && isDigit(text[i + 1]))) {
            size_t len = numberLength(text.substr(i));
            auto [end, ec] = std::from_chars(text.data() + i, text.data() + i + len, lx.number);
            // from_chars leaves lx.number unchanged when the value is out of range, so strtod
            // supplies the result. It needs a terminated string, hence the copy.
            if (ec == std::errc::result_out_of_range) {
                std::string digits(text.substr(i, len));
                lx.number = std::strtod(digits.c_str(), nullptr);  // inf or 0, as it falls
            }
            lx.kind = Lexeme::Kind::Number;
            i += len;
        } else if (c == '"') {
            std::string s;
            size_t j = i + 1;
            bool closed = false;
            while (j < text.size()) {
                if (text[j] == '"') {
                    // A doubled quote stands for one quote and does not close the string: "a""b"
                    // gives a"b. This has to be tested before the closing case.
                    if (j + 1 < text.size() && text[j + 1] == '"') {
                        s += '"';
                        j += 2;
                        continue;
                    }
                    closed = true;
                    ++j;
                    break;
                }
                s += text[j++];
            }
            if (!closed) {
                message = "Missing closing quotation mark";
                // Points at the opening quote, not at the end of the text where the search
                // stopped.
                position = static_cast<int>(i);
                return false;
            }
            lx.kind = Lexeme::Kind::String;
            lx.text = std::move(s);
            i = j;
        } else if (c == '#') {
            bool found = false;
            // These lengths cover every spelling parseErrorText accepts, from "#N/A" (4) to
            // "#DIV/0!" (7). In "#N/A+1" the tries with 6 and 5 characters fail, 4 matches and
            // "+1" remains.
            for (size_t len : {7, 6, 5, 4}) {
                if (i + len > text.size()) continue;
                if (auto code = parseErrorText(text.substr(i, len))) {
                    lx.kind = Lexeme::Kind::Error;
                    lx.error = *code;
                    i += len;
                    found = true;
                    break;
                }
            }
            if (!found) {
                message = "Unknown error value";
                position = static_cast<int>(i);
                return false;
            }
        } else if (isNameStart(c)) {
            size_t j = i;
            while (j < text.size() && isNameChar(text[j])) ++j;
            std::string_view word = text.substr(i, j - i);
            // The whole word must be a reference; otherwise it stays a name, and whether such a
            // name exists is not decided here.
            if (auto ref = parseCellRef(word)) {
                lx.kind = Lexeme::Kind::Reference;
                lx.ref = *ref;
            } else {
                lx.kind = Lexeme::Kind::Name;
            }
            // Set for references too, so their spelling remains available beside `ref`.
            lx.text = upper(word);
            i = j;
        } else if (c == '(') {
            lx.kind = Lexeme::Kind::LeftParen;
            ++i;
        } else if (c == ')') {
            lx.kind = Lexeme::Kind::RightParen;
            ++i;
        } else if (c == ',') {
            lx.kind = Lexeme::Kind::Comma;
            ++i;
        } else if (c == '{' || c == '}' || c == ';') {
            lx.kind = c == '{'   ? Lexeme::Kind::LeftBrace
                      : c == '}' ? Lexeme::Kind::RightBrace
                                 : Lexeme::Kind::Semicolon;
            ++i;
        } else if (c == '<' || c == '>') {
            lx.kind = Lexeme::Kind::Operator;
            // At the end of the text '\0' matches neither second character, so the operator stays
            // a single one.
            char next = i + 1 < text.size() ? text[i + 1] : '\0';
            if (next == '=') {
                lx.op = c == '<' ? OpCode::LessEqual : OpCode::GreaterEqual;
                i += 2;
            } else if (c == '<' && next == '>') {
                lx.op = OpCode::NotEqual;
                i += 2;
            } else {
                lx.op = c == '<' ? OpCode::Less : OpCode::Greater;
                ++i;
            }
        } else if (OpCode op = singleOperator(c); op != OpCode::None) {
            lx.kind = Lexeme::Kind::Operator;
            lx.op = op;
            ++i;
        } else {
            // A byte of 0x80 or more is only part of a UTF-8 character, and quoting it alone would
            // put broken text in the message.
            bool ascii = static_cast<unsigned char>(c) < 0x80;
            message = ascii ? std::string("Unexpected character '") + c + "'"
                            : std::string("Unexpected character");
            position = static_cast<int>(i);
            return false;
        }
        out.push_back(std::move(lx));
    }
    // A new Lexeme has Kind::End. Its position is one past the last byte, so even an empty text
    // gives one lexeme, at 0.
    Lexeme end;
    end.position = static_cast<int>(text.size());
    out.push_back(end);
    return true;
}

}  // namespace engine
