#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/formula/cell_ref.h"
#include "engine/formula/value.h"

namespace engine {

// Lexical pieces of a formula text.
enum class OpCode : uint8_t {
    None,
    Plus,
    Minus,
    Times,
    Slash,
    Caret,
    Amp,
    Percent,
    Equal,
    NotEqual,
    Less,
    LessEqual,
    Greater,
    GreaterEqual,
    Colon,
};

struct Lexeme {
    enum class Kind {
        Number,     // number
        String,     // text (quotes removed, "" unescaped)
        Error,      // error literal
        Reference,  // cell reference; `ref`
        Name,       // any other identifier, upper-cased in `text`
        Operator,   // + - * / ^ & % = <> < <= > >= :
        LeftParen,
        RightParen,
        Comma,
        LeftBrace,  // { opens an array constant
        RightBrace,
        Semicolon,  // ; ends a row of an array constant
        End,
    };
    Kind kind = Kind::End;
    int position = 0;
    OpCode op = OpCode::None;  // for Operator
    std::string text;          // name or string contents
    double number = 0;
    ErrorCode error = ErrorCode::Value;
    CellRef ref;
};

// Splits a formula text into lexemes ending with Kind::End. On a character
// that starts no lexeme it fills `message`/`position` and returns false.
bool tokenize(std::string_view text, std::vector<Lexeme>& out, std::string& message, int& position);

}  // namespace engine
