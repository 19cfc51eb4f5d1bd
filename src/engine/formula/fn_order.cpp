#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/formula/fn_support.h"

namespace engine {

namespace {

// The numbers of the first argument (a range, an array or one value) in
// order of size.
Value sortedNumbers(Args& a, std::vector<double>& out) {
    NumberList all;
    Value err = collectNumbers(a, 0, all, false, 1);
    out = std::move(all.values);
    std::sort(out.begin(), out.end());
    return err;
}

// LARGE and SMALL: the k-th largest or smallest number.
Value kthNumber(Args& a, bool largest) {
    std::vector<double> v;
    Value err = sortedNumbers(a, v);
    if (err.isError()) return err;
    double k;
    if (!numberArg(a, 1, k, err)) return err;
    k = std::ceil(k);
    if (k < 1 || k > static_cast<double>(v.size())) return Value::error(ErrorCode::Num);
    size_t i = static_cast<size_t>(k) - 1;
    return Value::number(largest ? v[v.size() - 1 - i] : v[i]);
}
Value fnLarge(Args& a) {
    return kthNumber(a, true);
}
Value fnSmall(Args& a) {
    return kthNumber(a, false);
}

// RANK(number, ref, [order]): the place of the number among the numbers of
// ref, largest first (order 0) or smallest first; equal numbers share a place.
Value fnRank(Args& a) {
    double x, order;
    Value err;
    if (!numberArg(a, 0, x, err) || !numberArg(a, 2, order, err, 0)) return err;
    if (!a.isGrid(1)) return Value::error(ErrorCode::Value);
    struct Places : RangeVisitor {
        double x;
        bool ascending;
        double before = 0;
        bool found = false;
        Value error;
        bool visit(int, int, const Value& v) override {
            if (v.isError()) {
                error = v;
                return false;
            }
            if (!v.isNumber()) return true;
            double n = v.asNumber();
            if (n == x) found = true;
            if (ascending ? n < x : n > x) ++before;
            return true;
        }
    } places;
    places.x = x;
    places.ascending = order != 0;
    a.grid(1).forEach(places);
    if (places.error.isError()) return places.error;
    if (!places.found) return Value::error(ErrorCode::NA);
    return Value::number(places.before + 1);
}

// MODE: the number met most often; of equally frequent ones the first met.
Value fnMode(Args& a) {
    NumberList all;
    Value err = collectNumbers(a, 0, all);
    if (err.isError()) return err;
    std::vector<double> sorted = all.values;
    std::sort(sorted.begin(), sorted.end());
    size_t best = 1;
    double bestValue = 0;
    size_t bestFirst = sorted.size();
    for (size_t i = 0; i < sorted.size();) {
        size_t j = i;
        while (j < sorted.size() && sorted[j] == sorted[i]) ++j;
        size_t count = j - i;
        if (count >= best && count > 1) {
            size_t first = static_cast<size_t>(
                std::find(all.values.begin(), all.values.end(), sorted[i]) - all.values.begin());
            if (count > best || first < bestFirst) {
                best = count;
                bestValue = sorted[i];
                bestFirst = first;
            }
        }
        i = j;
    }
    if (bestFirst == sorted.size()) return Value::error(ErrorCode::NA);
    return Value::number(bestValue);
}

// The value at fraction k (0..1) of the sorted numbers, between neighbours
// by linear interpolation.
Value percentileOf(const std::vector<double>& v, double k) {
    if (v.empty() || k < 0 || k > 1) return Value::error(ErrorCode::Num);
    double pos = k * static_cast<double>(v.size() - 1);
    size_t lo = static_cast<size_t>(std::floor(pos));
    double frac = pos - static_cast<double>(lo);
    if (lo + 1 >= v.size()) return Value::number(v[lo]);
    return numberResult(v[lo] + frac * (v[lo + 1] - v[lo]));
}

Value fnPercentile(Args& a) {
    std::vector<double> v;
    Value err = sortedNumbers(a, v);
    if (err.isError()) return err;
    double k;
    if (!numberArg(a, 1, k, err)) return err;
    return percentileOf(v, k);
}

Value fnQuartile(Args& a) {
    std::vector<double> v;
    Value err = sortedNumbers(a, v);
    if (err.isError()) return err;
    double q;
    if (!numberArg(a, 1, q, err)) return err;
    q = std::trunc(q);
    if (q < 0 || q > 4) return Value::error(ErrorCode::Num);
    return percentileOf(v, q / 4);
}

// clang-format off
const FunctionInfo kOrder[] = {
    {"LARGE", fnLarge, 2, 2},
    {"SMALL", fnSmall, 2, 2},
    {"RANK", fnRank, 2, 3},
    {"MODE", fnMode, 1, kAnyArgs, FunctionKind::Aggregate},
    {"PERCENTILE", fnPercentile, 2, 2},
    {"QUARTILE", fnQuartile, 2, 2},
};
// clang-format on

}  // namespace

std::span<const FunctionInfo> orderFunctions() {
    return kOrder;
}

}  // namespace engine
