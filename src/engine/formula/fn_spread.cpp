#include <cmath>

#include "engine/formula/fn_support.h"

namespace engine {

namespace {

// Mean and sum of squared deviations in one pass (Welford's method).
struct Moments : NumberSink {
    double count = 0;
    double mean = 0;
    double squares = 0;
    void add(double x) override {
        ++count;
        double delta = x - mean;
        mean += delta / count;
        squares += delta * (x - mean);
    }
};

// VAR, VARP, STDEV, STDEVP: the spread of the numbers around their mean, of
// a sample (divided by n-1) or of the whole population (by n).
Value spread(Args& a, bool sample, bool root) {
    Moments m;
    Value err = collectNumbers(a, 0, m);
    if (err.isError()) return err;
    if (m.count == 0 || (sample && m.count < 2)) return Value::error(ErrorCode::Div0);
    double variance = m.squares / (sample ? m.count - 1 : m.count);
    return numberResult(root ? std::sqrt(variance) : variance);
}

Value fnVar(Args& a) {
    return spread(a, true, false);
}
Value fnVarP(Args& a) {
    return spread(a, false, false);
}
Value fnStdev(Args& a) {
    return spread(a, true, true);
}
Value fnStdevP(Args& a) {
    return spread(a, false, true);
}

// clang-format off
const FunctionInfo kSpread[] = {
    {"VAR", fnVar, 1, kAnyArgs, FunctionKind::Aggregate},
    {"VARP", fnVarP, 1, kAnyArgs, FunctionKind::Aggregate},
    {"STDEV", fnStdev, 1, kAnyArgs, FunctionKind::Aggregate},
    {"STDEVP", fnStdevP, 1, kAnyArgs, FunctionKind::Aggregate},
};
// clang-format on

}  // namespace

std::span<const FunctionInfo> spreadFunctions() {
    return kSpread;
}

}  // namespace engine
