#include <cmath>

#include "engine/formula/fn_support.h"

namespace engine {

namespace {

// SYD(cost, salvage, life, period): sum-of-years'-digits depreciation.
Value fnSyd(Args& a) {
    double v[4];
    Value err;
    if (!numbers(a, v, err, {0, 0, 0, 0})) return err;
    double cost = v[0], salvage = v[1], life = v[2], period = v[3];
    if (life <= 0 || period <= 0 || period > life) return Value::error(ErrorCode::Num);
    return numberResult((cost - salvage) * (life - period + 1) * 2 / (life * (life + 1)));
}

// DB(cost, salvage, life, period, [months]): fixed-declining balance with a
// rate rounded to three decimals; `months` of the first year (12 when left
// out), the rest of that year falling in period life + 1 (0 with 12 months).
Value fnDb(Args& a) {
    double v[5];
    Value err;
    if (!numbers(a, v, err, {0, 0, 0, 0, 12})) return err;
    double cost = v[0], salvage = v[1], life = v[2], period = std::trunc(v[3]);
    double months = std::trunc(v[4]);
    if (cost < 0 || salvage < 0 || life <= 0 || period < 1 || months < 1 || months > 12 ||
        period > life + 1)
        return Value::error(ErrorCode::Num);
    if (cost == 0) return Value::number(0);
    double rate = roundDecimal(1 - std::pow(salvage / cost, 1 / life), 3, 0);
    double first = cost * rate * months / 12;
    if (period == 1) return numberResult(first);
    double total = first, current = 0;
    for (int p = 2; p <= static_cast<int>(period); ++p) {
        current = p > life ? (cost - total) * rate * (12 - months) / 12 : (cost - total) * rate;
        total += current;
    }
    return numberResult(current);
}

// clang-format off
const FunctionInfo kDepreciation[] = {
    {"SYD", fnSyd, 4, 4},
    {"DB", fnDb, 4, 5},
};
// clang-format on

}  // namespace

std::span<const FunctionInfo> depreciationFunctions() {
    return kDepreciation;
}

}  // namespace engine
