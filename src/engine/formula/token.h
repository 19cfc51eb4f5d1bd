#pragma once

#include <cstdint>

#include "engine/formula/value.h"

namespace engine {

// One step of a compiled formula, in postfix order. 16 bytes.
enum class Op : uint8_t {
    Number,    // number
    Text,      // index into the formula's texts
    Boolean,   // boolean
    Error,     // error
    Ref,       // ref.row1/col1, flags = absolute bits
    Range,     // ref.row1/col1 .. row2/col2, flags = absolute bits
    RefError,  // a reference that no longer exists, prints "#REF!"
    Missing,   // an omitted argument: IF(A1,,2)
    Array,  // array constant: its items row by row are texts[index ...], ref.row1 rows x ref.col1
            // columns
    Paren,  // parentheses as written
    Negate,
    UnaryPlus,
    Percent,
    Add,
    Subtract,
    Multiply,
    Divide,
    Power,
    Concat,
    Equal,
    NotEqual,
    Less,
    LessEqual,
    Greater,
    GreaterEqual,
    Call,         // index = function id, flags = argument count
    CallUnknown,  // index = name in texts, flags = argument count; gives #NAME?
};

enum RefFlags : uint8_t {
    kRow1Absolute = 1,
    kCol1Absolute = 2,
    kRow2Absolute = 4,
    kCol2Absolute = 8,
};

struct Token {
    Op op;
    uint8_t flags = 0;
    uint16_t index = 0;
    union {
        double number;
        struct {
            int16_t row1, col1, row2, col2;
        } ref;
        bool boolean;
        ErrorCode error;
    };

    Token() : op(Op::Missing), number(0) {}
    explicit Token(Op o) : op(o), number(0) {}
};

static_assert(sizeof(Token) == 16);

}  // namespace engine
