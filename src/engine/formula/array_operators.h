#pragma once

#include <cstdint>
#include <vector>

#include "engine/formula/token.h"

namespace engine {

// Which steps of a compiled formula compute element by element: the
// operators whose nearest enclosing call takes its arguments as arrays
// (SUMPRODUCT). One flag per step; empty when the formula has no such call.
// The arguments of a function called inside such an argument are computed
// as anywhere else.
std::vector<uint8_t> arrayOperators(const std::vector<Token>& code);

}  // namespace engine
