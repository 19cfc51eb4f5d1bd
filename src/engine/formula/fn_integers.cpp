/*
 * Whole-number arithmetic for worksheet formulas: integer division, common divisors and multiples,
 * factorials, combinations and rounding to multiples or parity. GCD and LCM gather their numbers
 * through wholeNumbers and fold them pairwise with gcdOf, while the other handlers read one or two
 * plain numbers. Everything is computed in doubles, so kExactLimit bounds the places where a
 * result or input has to be an exact whole number.
 */
#include <cmath>
#include <vector>

#include "engine/formula/fn_support.h"

namespace engine {

namespace {

constexpr double kExactLimit = 9007199254740992.0;  // 2^53

Value fnQuotient(Args& a) {
    double n, d;
    Value err;
    if (!numberArg(a, 0, n, err) || !numberArg(a, 1, d, err)) return err;
    if (d == 0) return Value::error(ErrorCode::Div0);
    // Truncating the raw quotient would turn 0.3 / 0.1, which is 2.9999999999999996 in doubles,
    // into 2.
    return numberResult(std::trunc(onFifteenDigits(n / d)));
}

// The whole parts of all numbers of the arguments; #NUM! for a negative one
// or one too large to be exact.
Value wholeNumbers(Args& a, std::vector<double>& out) {
    struct Whole : NumberSink {
        std::vector<double>& out;
        bool bad = false;
        explicit Whole(std::vector<double>& o) : out(o) {}
        // A bad number just sets the flag, so an error returned by collectNumbers takes precedence
        // over #NUM!. The sign is tested before flooring, so -0.5 is refused too.
        void add(double n) override {
            if (n < 0 || n >= kExactLimit) bad = true;
            out.push_back(std::floor(n));
        }
    } whole(out);
    Value err = collectNumbers(a, 0, whole);
    if (err.isError()) return err;
    if (whole.bad) return Value::error(ErrorCode::Num);
    return Value();
}

// Euclid's algorithm: 12 and 18 go through (18, 12) and (12, 6) to 6. With x = 0 it returns y,
// which lets fnGcd start its fold from 0.
double gcdOf(double x, double y) {
    while (y != 0) {
        double r = std::fmod(x, y);
        x = y;
        y = r;
    }
    return x;
}

Value fnGcd(Args& a) {
    std::vector<double> v;
    Value err = wholeNumbers(a, v);
    if (err.isError()) return err;
    double g = 0;
    for (double n : v) g = gcdOf(g, n);
    return Value::number(g);
}

Value fnLcm(Args& a) {
    std::vector<double> v;
    Value err = wholeNumbers(a, v);
    if (err.isError()) return err;
    double l = 1;
    for (double n : v) {
        if (n == 0) return Value::number(0);
        // Dividing before multiplying keeps the intermediate small: 4 and 6 give 4 / 2 * 6 = 12.
        // The return on zero above keeps n, and so the divisor, above 0.
        l = l / gcdOf(l, n) * n;
        if (l >= kExactLimit) return Value::error(ErrorCode::Num);
    }
    return Value::number(l);
}

Value fnFact(Args& a) {
    double n;
    Value err;
    if (!numberArg(a, 0, n, err)) return err;
    // 170! is the largest factorial a double can hold. A fraction is dropped by the cast below, so
    // 4.9 gives 24.
    if (n < 0 || n > 170) return Value::error(ErrorCode::Num);
    double f = 1;
    for (int i = 2; i <= static_cast<int>(n); ++i) f *= i;
    return Value::number(f);
}

Value fnCombin(Args& a) {
    double n, k;
    Value err;
    if (!numberArg(a, 0, n, err) || !numberArg(a, 1, k, err)) return err;
    n = std::trunc(n);
    k = std::trunc(k);
    if (n < 0 || k < 0 || k > n || n >= kExactLimit) return Value::error(ErrorCode::Num);
    // Choosing k or n - k items gives the same count, so the shorter loop is taken.
    if (k > n - k) k = n - k;
    double c = 1;
    for (double i = 1; i <= k; ++i) {
        // After step i, c is the number of ways to choose i from n - k + i, a whole number, so
        // multiplying comes before dividing. For n 5 and k 2 it runs 4, then 4 * 5 / 2 = 10.
        c = c * (n - k + i) / i;
        if (!std::isfinite(c)) return Value::error(ErrorCode::Num);
    }
    return Value::number(c < kExactLimit ? std::round(c) : c);
}

// MROUND(number, multiple): to the nearest multiple, halves away from zero.
Value fnMround(Args& a) {
    double x, m;
    Value err;
    if (!numberArg(a, 0, x, err) || !numberArg(a, 1, m, err)) return err;
    // Zero has to leave before the sign test, which would count it as negative.
    if (m == 0 || x == 0) return Value::number(0);
    if ((x > 0) != (m > 0)) return Value::error(ErrorCode::Num);
    double q = onFifteenDigits(x / m);
    return numberResult(onFifteenDigits(std::round(q) * m));
}

// EVEN and ODD: away from zero to the next even or odd whole number.
Value toParity(Args& a, bool even) {
    double x;
    Value err;
    if (!numberArg(a, 0, x, err)) return err;
    double magnitude = std::ceil(onFifteenDigits(std::fabs(x)));
    // Works on the magnitude, with the sign put back after: 3 becomes 4 for EVEN, and -1.5 becomes
    // 2, then 3, then -3 for ODD. Zero gives 0 for EVEN and 1 for ODD.
    double r = even ? std::ceil(magnitude / 2) * 2 : std::floor(magnitude / 2) * 2 + 1;
    return numberResult(x < 0 ? -r : r);
}
Value fnEven(Args& a) {
    return toParity(a, true);
}
Value fnOdd(Args& a) {
    return toParity(a, false);
}

// clang-format off
const FunctionInfo kIntegers[] = {
    {"QUOTIENT", fnQuotient, 2, 2},
    {"GCD", fnGcd, 1, kAnyArgs, FunctionKind::Aggregate},
    {"LCM", fnLcm, 1, kAnyArgs, FunctionKind::Aggregate},
    {"FACT", fnFact, 1, 1},
    {"COMBIN", fnCombin, 2, 2},
    {"MROUND", fnMround, 2, 2},
    {"EVEN", fnEven, 1, 1},
    {"ODD", fnOdd, 1, 1},
};
// clang-format on

}  // namespace

std::span<const FunctionInfo> integerFunctions() {
    return kIntegers;
}

}  // namespace engine
