/*
 * Trigonometric worksheet functions, with angles in radians. Thin double-to-double wrappers are
 * plugged into two templates: unary, which turns a result that is not finite into #NUM!, and
 * inverse, which checks the argument's range first. ATAN2 takes two numbers and has its own
 * function.
 */
#include <cmath>
#include <numbers>

#include "engine/formula/fn_support.h"

namespace engine {

namespace {

double sinOf(double x) {
    return std::sin(x);
}
double cosOf(double x) {
    return std::cos(x);
}
double tanOf(double x) {
    return std::tan(x);
}
double atanOf(double x) {
    return std::atan(x);
}
double sinhOf(double x) {
    return std::sinh(x);
}
double coshOf(double x) {
    return std::cosh(x);
}
double tanhOf(double x) {
    return std::tanh(x);
}
double degreesOf(double x) {
    // One half turn is 180 degrees, so an x of pi gives 180.
    return x * 180 / std::numbers::pi;
}
double radiansOf(double x) {
    return x * std::numbers::pi / 180;
}

// ASIN and ACOS: defined on -1 .. 1 only.
template <double (*F)(double)>
Value inverse(Args& a) {
    double x;
    Value err;
    if (!numberArg(a, 0, x, err)) return err;
    // std::asin and std::acos give NaN outside this range, so the test comes before the call and F
    // sees only valid input.
    if (x < -1 || x > 1) return Value::error(ErrorCode::Num);
    return Value::number(F(x));
}
double asinOf(double x) {
    return std::asin(x);
}
double acosOf(double x) {
    return std::acos(x);
}

// ATAN2(x, y): the angle of the point (x, y), x first.
Value fnAtan2(Args& a) {
    double x, y;
    Value err;
    if (!numberArg(a, 0, x, err) || !numberArg(a, 1, y, err)) return err;
    // std::atan2 would return an angle for the origin, so the error has to be chosen here.
    if (x == 0 && y == 0) return Value::error(ErrorCode::Div0);
    // The standard function takes y first: x = 0, y = 1 gives pi / 2.
    return Value::number(std::atan2(y, x));
}

// clang-format off
const FunctionInfo kTrig[] = {
    {"SIN", unary<sinOf>, 1, 1},
    {"COS", unary<cosOf>, 1, 1},
    {"TAN", unary<tanOf>, 1, 1},
    {"ASIN", inverse<asinOf>, 1, 1},
    {"ACOS", inverse<acosOf>, 1, 1},
    {"ATAN", unary<atanOf>, 1, 1},
    {"ATAN2", fnAtan2, 2, 2},
    {"SINH", unary<sinhOf>, 1, 1},
    {"COSH", unary<coshOf>, 1, 1},
    {"TANH", unary<tanhOf>, 1, 1},
    {"DEGREES", unary<degreesOf>, 1, 1},
    {"RADIANS", unary<radiansOf>, 1, 1},
};
// clang-format on

}  // namespace

std::span<const FunctionInfo> trigFunctions() {
    return kTrig;
}

}  // namespace engine
