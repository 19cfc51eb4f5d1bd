#pragma once

#include <cmath>
#include <string>
#include <string_view>

#include "engine/formula/value.h"

namespace engine {

// Conversions the way spreadsheet operators and functions apply them. Each
// gives the converted value or an error value (errors pass through).

// Empty 0, TRUE 1, FALSE 0, numeric text its number ("3", "$1,200", "50%",
// "1/15/1996"), other text #VALUE!.
Value toNumber(const Value& v);
// Empty "", numbers as text (up to 15 significant digits), TRUE/FALSE.
Value toText(const Value& v);
// Empty FALSE, numbers <> 0, text "TRUE"/"FALSE" in any case, other text #VALUE!.
Value toBoolean(const Value& v);

// A number as text with up to 15 significant digits, as "&" and the text
// functions show it: 0.1+0.2 gives "0.3", 1E+20 gives "1E+20".
std::string numberToText(double n);

// Order for comparisons: numbers < texts < booleans; texts compare ignoring
// case; empty compares as 0, "" or FALSE depending on the other side. Returns
// <0, 0 or >0. Neither side may be an error.
int compareValues(const Value& a, const Value& b);

// Texts compared ignoring case (ASCII and Latin-1 letters).
int compareTextIgnoringCase(std::string_view a, std::string_view b);

// Longest text a formula may produce; longer results are #VALUE!.
constexpr size_t kMaxTextLength = 32767;
// A result text, or #VALUE! past kMaxTextLength.
Value textResult(std::string text);

// A result number: finite gives the number, anything else #NUM!.
inline Value numberResult(double n) {
    if (!std::isfinite(n)) return Value::error(ErrorCode::Num);
    return Value::number(n == 0 ? 0.0 : n);  // no negative zero
}

// Adding with the result snapped to 0 when the two sides cancel to within
// rounding noise (0.3-0.1-0.2 gives 0, as a spreadsheet shows it).
double approxAdd(double a, double b);

}  // namespace engine
