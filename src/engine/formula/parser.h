#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/formula/formula.h"
#include "engine/formula/token.h"

namespace engine {

// Compiles formula text (without "=") into postfix code. Precedence, lowest
// first: comparisons, &, + -, * /, ^, unary - +, %, the range ":".
bool compileFormula(std::string_view text, std::vector<Token>& code, std::vector<Value>& texts,
                    ParseError& error);

}  // namespace engine
