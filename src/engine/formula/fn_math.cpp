#include <cmath>

#include "engine/formula/fn_support.h"

namespace engine {

namespace {

struct Sum : NumberSink {
    double total = 0;
    void add(double n) override { total = approxAdd(total, n); }
};

Value fnSum(Args& a) {
    Sum s;
    Value err = collectNumbers(a, 0, s);
    return err.isError() ? err : Value::number(s.total);
}

Value fnProduct(Args& a) {
    struct Product : NumberSink {
        double total = 1;
        bool any = false;
        void add(double n) override {
            total *= n;
            any = true;
        }
    } p;
    Value err = collectNumbers(a, 0, p);
    if (err.isError()) return err;
    return Value::number(p.any ? p.total : 0);
}

// The sum of the products of cells at the same place in equally shaped
// ranges or arrays; anything but a number counts as 0.
Value fnSumProduct(Args& a) {
    int rows = 1, cols = 1;
    bool shaped = false, scalars = false;
    for (int i = 0; i < a.size(); ++i) {
        if (!a.isGrid(i)) {
            scalars = true;
            continue;
        }
        Grid g = a.grid(i);
        if (!shaped) {
            rows = g.rows();
            cols = g.cols();
            shaped = true;
        } else if (g.rows() != rows || g.cols() != cols) {
            return Value::error(ErrorCode::Value);
        }
    }
    if (scalars && rows * cols != 1) return Value::error(ErrorCode::Value);
    double total = 0;
    for (int dr = 0; dr < rows; ++dr) {
        for (int dc = 0; dc < cols; ++dc) {
            double product = 1;
            for (int i = 0; i < a.size(); ++i) {
                Value v = a.isGrid(i) ? a.grid(i).at(dr, dc) : a.scalar(i);
                if (v.isError()) return v;
                product *= v.isNumber() ? v.asNumber() : 0;
            }
            total = approxAdd(total, product);
        }
    }
    return Value::number(total);
}

Value roundFamily(Args& a, int mode) {
    double x, digits;
    Value err;
    if (!numberArg(a, 0, x, err) || !numberArg(a, 1, digits, err)) return err;
    return Value::number(roundDecimal(x, wholeNumber(digits), mode));
}
Value fnRound(Args& a) {
    return roundFamily(a, 0);
}
Value fnRoundUp(Args& a) {
    return roundFamily(a, 1);
}
Value fnRoundDown(Args& a) {
    return roundFamily(a, -1);
}

Value fnTrunc(Args& a) {
    return roundFamily(a, -1);
}

double absOf(double x) {
    return std::fabs(x);
}
double signOf(double x) {
    return x > 0 ? 1 : (x < 0 ? -1 : 0);
}
double expOf(double x) {
    return std::exp(x);
}

Value fnInt(Args& a) {
    double x;
    Value err;
    if (!numberArg(a, 0, x, err)) return err;
    // A value a hair below a whole number through binary noise counts as it.
    double r = roundDecimal(x, 0, 0);
    if (std::fabs(x - r) < std::fabs(x) * 1e-15) return Value::number(r);
    return Value::number(std::floor(x));
}

Value fnMod(Args& a) {
    double x, y;
    Value err;
    if (!numberArg(a, 0, x, err) || !numberArg(a, 1, y, err)) return err;
    if (y == 0) return Value::error(ErrorCode::Div0);
    double q = x / y;
    if (std::fabs(q) >= 1e15) return Value::error(ErrorCode::Num);
    double r = x - y * std::floor(q);
    // Noise around a whole quotient: MOD(0.3, 0.1) would else be 0.0999...
    if (std::fabs(r - y) < std::fabs(y) * 1e-13) r = 0;
    return Value::number(r);
}

// CEILING and FLOOR: to a multiple of `significance`, up or down.
Value toMultiple(Args& a, bool up) {
    double x, sig;
    Value err;
    if (!numberArg(a, 0, x, err) || !numberArg(a, 1, sig, err)) return err;
    if (sig == 0) return up ? Value::number(0) : Value::error(ErrorCode::Div0);
    if (x > 0 && sig < 0) return Value::error(ErrorCode::Num);
    double q = onFifteenDigits(x / sig);
    return numberResult((up ? std::ceil(q) : std::floor(q)) * sig);
}
Value fnCeiling(Args& a) {
    return toMultiple(a, true);
}
Value fnFloor(Args& a) {
    return toMultiple(a, false);
}

Value fnSqrt(Args& a) {
    double x;
    Value err;
    if (!numberArg(a, 0, x, err)) return err;
    if (x < 0) return Value::error(ErrorCode::Num);
    return Value::number(std::sqrt(x));
}

Value fnPower(Args& a) {
    double x, y;
    Value err;
    if (!numberArg(a, 0, x, err) || !numberArg(a, 1, y, err)) return err;
    if (x == 0 && y == 0) return Value::error(ErrorCode::Num);
    if (x == 0 && y < 0) return Value::error(ErrorCode::Div0);
    if (x < 0 && y != std::floor(y)) return Value::error(ErrorCode::Num);
    return numberResult(std::pow(x, y));
}

Value fnLn(Args& a) {
    double x;
    Value err;
    if (!numberArg(a, 0, x, err)) return err;
    if (x <= 0) return Value::error(ErrorCode::Num);
    return Value::number(std::log(x));
}

Value fnLog10(Args& a) {
    double x;
    Value err;
    if (!numberArg(a, 0, x, err)) return err;
    if (x <= 0) return Value::error(ErrorCode::Num);
    return Value::number(std::log10(x));
}

Value fnLog(Args& a) {
    double x, base;
    Value err;
    if (!numberArg(a, 0, x, err) || !numberArg(a, 1, base, err, 10)) return err;
    if (x <= 0 || base <= 0) return Value::error(ErrorCode::Num);
    if (base == 1) return Value::error(ErrorCode::Div0);
    if (base == 10) return Value::number(std::log10(x));
    return numberResult(std::log(x) / std::log(base));
}

Value fnSumSq(Args& a) {
    struct Squares : NumberSink {
        double total = 0;
        void add(double n) override { total += n * n; }
    } s;
    Value err = collectNumbers(a, 0, s);
    return err.isError() ? err : numberResult(s.total);
}

Value fnPi(Args&) {
    return Value::number(3.14159265358979323846);
}

const FunctionInfo kMath[] = {
    {"SUM", fnSum, 1, kAnyArgs, FunctionKind::Aggregate},
    {"PRODUCT", fnProduct, 1, kAnyArgs, FunctionKind::Aggregate},
    {"SUMPRODUCT", fnSumProduct, 1, kAnyArgs, FunctionKind::Aggregate, true},
    {"ROUND", fnRound, 2, 2},
    {"ROUNDUP", fnRoundUp, 2, 2},
    {"ROUNDDOWN", fnRoundDown, 2, 2},
    {"TRUNC", fnTrunc, 1, 2},
    {"INT", fnInt, 1, 1},
    {"CEILING", fnCeiling, 2, 2},
    {"FLOOR", fnFloor, 2, 2},
    {"ABS", unary<absOf>, 1, 1},
    {"SIGN", unary<signOf>, 1, 1},
    {"MOD", fnMod, 2, 2},
    {"SQRT", fnSqrt, 1, 1},
    {"POWER", fnPower, 2, 2},
    {"EXP", unary<expOf>, 1, 1},
    {"LN", fnLn, 1, 1},
    {"LOG10", fnLog10, 1, 1},
    {"PI", fnPi, 0, 0},
    {"LOG", fnLog, 1, 2},
    {"SUMSQ", fnSumSq, 1, kAnyArgs, FunctionKind::Aggregate},
};

}  // namespace

std::span<const FunctionInfo> mathFunctions() {
    return kMath;
}

}  // namespace engine
