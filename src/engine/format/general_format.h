#pragma once

#include <string>

namespace engine {

// A number the way the General format shows it in a standard-width cell: at
// most 11 characters besides the minus sign, fixed notation from 0.0001 up to
// 11 integer digits, scientific (1.23457E+11, 1E-05) outside that, rounded
// on 15 significant digits (0.1 + 0.2 shows 0.3).
std::string formatGeneral(double value);

}  // namespace engine
