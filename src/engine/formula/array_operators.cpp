#include "engine/formula/array_operators.h"

#include <algorithm>

#include "engine/formula/functions.h"

namespace engine {

namespace {

bool takesArrays(const Token& t) {
    return t.op == Op::Call && functionInfo(t.index).arrayArguments;
}

// How many operands a step takes from the stack.
int operandsTaken(const Token& t) {
    switch (t.op) {
        case Op::Number:
        case Op::Text:
        case Op::Boolean:
        case Op::Error:
        case Op::Ref:
        case Op::Range:
        case Op::RefError:
        case Op::Missing:
        case Op::Array:
            return 0;
        case Op::Paren:
        case Op::Negate:
        case Op::UnaryPlus:
        case Op::Percent:
            return 1;
        case Op::Call:
        case Op::CallUnknown:
            return t.flags;
        default:
            return 2;
    }
}

bool isCall(const Token& t) {
    return t.op == Op::Call || t.op == Op::CallUnknown;
}

}  // namespace

std::vector<uint8_t> arrayOperators(const std::vector<Token>& code) {
    if (std::none_of(code.begin(), code.end(), takesArrays)) return {};
    const int n = static_cast<int>(code.size());
    // The first step of the expression each step ends.
    std::vector<int> start(n), open;
    for (int i = 0; i < n; ++i) {
        int first = i;
        for (int k = operandsTaken(code[i]); k > 0 && !open.empty(); --k) {
            first = std::min(first, open.back());
            open.pop_back();
        }
        start[i] = first;
        open.push_back(first);
    }
    // The nearest call around each step: an inner call ends before the
    // call around it, so it claims its steps first.
    std::vector<int> owner(n, -1);
    for (int i = 0; i < n; ++i) {
        if (!isCall(code[i])) continue;
        for (int j = start[i]; j < i; ++j)
            if (owner[j] < 0) owner[j] = i;
    }
    std::vector<uint8_t> marks(n, 0);
    for (int j = 0; j < n; ++j) marks[j] = owner[j] >= 0 && takesArrays(code[owner[j]]);
    return marks;
}

}  // namespace engine
