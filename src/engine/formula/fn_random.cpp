#include <cmath>

#include "engine/formula/fn_support.h"
#include "platform/services/random.h"

namespace engine {

namespace {

// A fraction 0 <= x < 1 from two draws of the platform's generator (30 bits).
double randomFraction() {
    constexpr double kSpan = platform::kRandMax + 1.0;
    double high = platform::rand();
    double low = platform::rand();
    return (high * kSpan + low) / (kSpan * kSpan);
}

Value fnRand(Args&) {
    return Value::number(randomFraction());
}

// RANDBETWEEN(bottom, top): a whole number from bottom (rounded up) to top
// (rounded down).
Value fnRandBetween(Args& a) {
    double lo, hi;
    Value err;
    if (!numberArg(a, 0, lo, err) || !numberArg(a, 1, hi, err)) return err;
    lo = std::ceil(lo);
    hi = std::floor(hi);
    if (lo > hi) return Value::error(ErrorCode::Num);
    return numberResult(lo + std::floor(randomFraction() * (hi - lo + 1)));
}

// clang-format off
const FunctionInfo kRandom[] = {
    {"RAND", fnRand, 0, 0, FunctionKind::Volatile},
    {"RANDBETWEEN", fnRandBetween, 2, 2, FunctionKind::Volatile},
};
// clang-format on

}  // namespace

std::span<const FunctionInfo> randomFunctions() {
    return kRandom;
}

}  // namespace engine
