#include <cmath>
#include <vector>

#include "engine/formula/fn_support.h"

namespace engine {

namespace {

// The numbers of argument i (a range, an array or one value), in order.
Value flowsOf(Args& a, int i, std::vector<double>& out) {
    NumberList all;
    Value err = collectNumbers(a, i, all, false, 1);
    out = std::move(all.values);
    return err;
}

bool hasBothSigns(const std::vector<double>& v) {
    bool plus = false, minus = false;
    for (double x : v) {
        plus = plus || x > 0;
        minus = minus || x < 0;
    }
    return plus && minus;
}

// Newton's method on f from `guess`; nothing when it does not converge.
template <typename F>
bool solveRate(F&& f, double guess, double& rate) {
    double x = guess;
    for (int i = 0; i < 100; ++i) {
        double value, slope;
        f(x, value, slope);
        if (slope == 0 || !std::isfinite(value) || !std::isfinite(slope)) return false;
        double next = x - value / slope;
        if (!std::isfinite(next) || next <= -1) return false;
        if (std::fabs(next - x) <= 1e-15 * std::max(1.0, std::fabs(next))) {
            rate = next;
            return true;
        }
        x = next;
    }
    return false;
}

// IRR(values, [guess]): the rate at which the values, one a period, are worth 0.
Value fnIrr(Args& a) {
    std::vector<double> v;
    Value err = flowsOf(a, 0, v);
    if (err.isError()) return err;
    double guess;
    if (!numberArg(a, 1, guess, err, 0.1)) return err;
    if (!hasBothSigns(v)) return Value::error(ErrorCode::Num);
    double rate;
    auto npv = [&](double r, double& value, double& slope) {
        value = 0;
        slope = 0;
        double factor = 1;
        for (size_t i = 0; i < v.size(); ++i) {
            value += v[i] / factor;
            slope -= static_cast<double>(i) * v[i] / (factor * (1 + r));
            factor *= 1 + r;
        }
    };
    if (!solveRate(npv, guess, rate)) return Value::error(ErrorCode::Num);
    return Value::number(rate);
}

// MIRR(values, finance_rate, reinvest_rate): payments financed at one rate,
// receipts reinvested at the other.
Value fnMirr(Args& a) {
    std::vector<double> v;
    Value err = flowsOf(a, 0, v);
    if (err.isError()) return err;
    double financeRate, reinvestRate;
    if (!numberArg(a, 1, financeRate, err) || !numberArg(a, 2, reinvestRate, err)) return err;
    if (financeRate <= -1 || reinvestRate <= -1) return Value::error(ErrorCode::Num);
    double income = 0, cost = 0;
    double n = static_cast<double>(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
        double periodsLeft = n - 1 - static_cast<double>(i);
        if (v[i] > 0) income += v[i] * std::pow(1 + reinvestRate, periodsLeft);
        if (v[i] < 0) cost += v[i] / std::pow(1 + financeRate, static_cast<double>(i));
    }
    if (income == 0 || cost == 0 || n < 2) return Value::error(ErrorCode::Div0);
    return numberResult(std::pow(-income / cost, 1 / (n - 1)) - 1);
}

// The values and dates of XNPV and XIRR, of equal count; dates not before the first.
Value datedFlows(Args& a, int values, int dates, std::vector<double>& v, std::vector<double>& d) {
    Value err = flowsOf(a, values, v);
    if (err.isError()) return err;
    err = flowsOf(a, dates, d);
    if (err.isError()) return err;
    if (v.size() != d.size() || v.empty()) return Value::error(ErrorCode::Num);
    for (double& date : d) {
        date = std::floor(date);
        if (date < d.front() || date < 0) return Value::error(ErrorCode::Num);
    }
    return Value();
}

void datedValue(const std::vector<double>& v, const std::vector<double>& d, double r, double& value,
                double& slope) {
    value = 0;
    slope = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        double years = (d[i] - d[0]) / 365;
        double factor = std::pow(1 + r, years);
        value += v[i] / factor;
        slope -= years * v[i] / (factor * (1 + r));
    }
}

// XNPV(rate, values, dates): the worth at the first date, by days / 365.
Value fnXnpv(Args& a) {
    double rate;
    Value err;
    if (!numberArg(a, 0, rate, err)) return err;
    std::vector<double> v, d;
    err = datedFlows(a, 1, 2, v, d);
    if (err.isError()) return err;
    if (rate <= -1) return Value::error(ErrorCode::Num);
    double value, slope;
    datedValue(v, d, rate, value, slope);
    return numberResult(value);
}

Value fnXirr(Args& a) {
    std::vector<double> v, d;
    Value err = datedFlows(a, 0, 1, v, d);
    if (err.isError()) return err;
    double guess;
    if (!numberArg(a, 2, guess, err, 0.1)) return err;
    if (!hasBothSigns(v)) return Value::error(ErrorCode::Num);
    double rate;
    auto f = [&](double r, double& value, double& slope) { datedValue(v, d, r, value, slope); };
    if (!solveRate(f, guess, rate)) return Value::error(ErrorCode::Num);
    return Value::number(rate);
}

// clang-format off
const FunctionInfo kCashFlows[] = {
    {"IRR", fnIrr, 1, 2},
    {"MIRR", fnMirr, 3, 3},
    {"XNPV", fnXnpv, 3, 3},
    {"XIRR", fnXirr, 2, 3},
};
// clang-format on

}  // namespace

std::span<const FunctionInfo> cashFlowFunctions() {
    return kCashFlows;
}

}  // namespace engine
