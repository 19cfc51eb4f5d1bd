#include <cmath>
#include <vector>

#include "engine/formula/fn_support.h"

namespace engine {

namespace {

struct AllNumbers : NumberSink {
    std::vector<double> values;
    void add(double n) override { values.push_back(n); }
};

// VAR, VARP, STDEV, STDEVP: the spread of the numbers around their mean, of
// a sample (divided by n-1) or of the whole population (by n).
Value spread(Args& a, bool sample, bool root) {
    AllNumbers all;
    Value err = collectNumbers(a, 0, all);
    if (err.isError()) return err;
    const std::vector<double>& v = all.values;
    size_t n = v.size();
    if (n == 0 || (sample && n < 2)) return Value::error(ErrorCode::Div0);
    double mean = 0;
    for (double x : v) mean += x;
    mean /= static_cast<double>(n);
    double squares = 0;
    for (double x : v) squares += (x - mean) * (x - mean);
    double variance = squares / static_cast<double>(sample ? n - 1 : n);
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
