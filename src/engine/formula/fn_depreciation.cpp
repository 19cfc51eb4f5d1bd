#include <algorithm>
#include <cmath>

#include "engine/formula/fn_support.h"

namespace engine {

namespace {

// Double-declining balance depreciation of one period at `factor`; never
// below the salvage.
double decliningBalance(double cost, double salvage, double life, double period, double factor) {
    double rate = factor / life;
    double oldValue;
    if (rate >= 1) {
        rate = 1;
        oldValue = period == 1 ? cost : 0;
    } else {
        oldValue = cost * std::pow(1 - rate, period - 1);
    }
    double newValue = cost * std::pow(1 - rate, period);
    double ddb = newValue < salvage ? oldValue - salvage : oldValue - newValue;
    return ddb < 0 ? 0 : ddb;
}

// DDB(cost, salvage, life, period, [factor]).
Value fnDdb(Args& a) {
    double v[5];
    Value err;
    if (!numbers(a, v, err, {0, 0, 0, 0, 2})) return err;
    double cost = v[0], salvage = v[1], life = v[2], period = v[3], factor = v[4];
    if (cost < 0 || salvage < 0 || life <= 0 || period <= 0 || factor <= 0 || period > life)
        return Value::error(ErrorCode::Num);
    return numberResult(decliningBalance(cost, salvage, life, period, factor));
}

// The declining-balance depreciation of the first `periods` periods (the
// last one in part when fractional) of an asset with `life` periods left of
// `fullLife`, going over to straight-line when that gives more.
double switchingBalance(double cost, double salvage, double fullLife, double life, double periods,
                        double factor) {
    double whole = std::ceil(periods);
    double left = cost - salvage;
    double total = 0, straight = 0;
    bool straightLine = false;
    for (double i = 1; i <= whole; ++i) {
        double term;
        if (straightLine) {
            term = straight;
        } else {
            double ddb = decliningBalance(cost, salvage, fullLife, i, factor);
            straight = left / (life - (i - 1));
            if (straight > ddb) {
                term = straight;
                straightLine = true;
            } else {
                term = ddb;
                left -= ddb;
            }
        }
        if (i == whole) term *= periods + 1 - whole;
        total += term;
    }
    return total;
}

// VDB(cost, salvage, life, start, end, [factor], [no_switch]): declining-
// balance depreciation from period `start` to `end` (fractions allowed),
// going over to straight-line once it gives more unless no_switch.
Value fnVdb(Args& a) {
    double v[6];
    Value err;
    bool noSwitch;
    if (!numbers(a, v, err, {0, 0, 0, 0, 0, 2}) || !booleanArg(a, 6, noSwitch, err, false))
        return err;
    double cost = v[0], salvage = v[1], life = v[2], start = v[3], end = v[4], factor = v[5];
    if (start < 0 || end < start || end > life || cost < 0 || salvage > cost || factor <= 0 ||
        life <= 0 || life > 1e6)
        return Value::error(ErrorCode::Num);
    double first = std::floor(start), last = std::ceil(end);
    double total = 0;
    if (noSwitch) {
        for (double i = first + 1; i <= last; ++i) {
            double term = decliningBalance(cost, salvage, life, i, factor);
            if (i == first + 1)
                term *= std::min(end, first + 1) - start;
            else if (i == last)
                term *= end + 1 - last;
            total += term;
        }
        return numberResult(total);
    }
    double part = 0;
    if (start != first) {
        double value = cost - switchingBalance(cost, salvage, life, life, first, factor);
        part += (start - first) * switchingBalance(value, salvage, life, life - first, 1, factor);
    }
    if (end != last) {
        double value = cost - switchingBalance(cost, salvage, life, life, last - 1, factor);
        part += (last - end) * switchingBalance(value, salvage, life, life - (last - 1), 1, factor);
    }
    double value = cost - switchingBalance(cost, salvage, life, life, first, factor);
    total = switchingBalance(value, salvage, life, life - first, last - first, factor);
    return numberResult(total - part);
}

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
    {"DDB", fnDdb, 4, 5},
    {"VDB", fnVdb, 5, 7},
    {"SYD", fnSyd, 4, 4},
    {"DB", fnDb, 4, 5},
};
// clang-format on

}  // namespace

std::span<const FunctionInfo> depreciationFunctions() {
    return kDepreciation;
}

}  // namespace engine
