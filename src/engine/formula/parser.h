#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/formula/formula.h"
#include "engine/formula/token.h"
#include "engine/formula/tokenizer.h"

namespace engine {

// Compiles the lexemes of a formula text (without "=") into postfix code.
// Precedence, lowest first: comparisons, &, + -, * /, ^, unary - +, %, the
// range ":".
bool compileLexemes(const std::vector<Lexeme>& lexemes, std::vector<Token>& code,
                    std::vector<Value>& texts, ParseError& error);

}  // namespace engine
