/*
 * Computes loan, annuity, net present value and straight-line depreciation results for the formula
 * engine. Each function reads its arguments with their defaults, stops at the first error and
 * works in plain doubles. PV, NPER and RATE solve one balance for different unknowns: pv * g + pmt
 * * (1 + rate * type) * (g - 1) / rate + fv = 0, where g = (1 + rate)^n, so money paid and money
 * received have opposite signs. PMT and FV leave the arithmetic to Annuity.
 */
#include <cmath>

#include "engine/formula/fn_annuity.h"
#include "engine/formula/fn_support.h"

namespace engine {

namespace {

Value fnPmt(Args& a) {
    double v[5];
    Value err;
    if (!numbers(a, v, err, {0, 0, 0, 0, 0})) return err;
    // Any nonzero type becomes 1, so it can serve as a factor in the formulas.
    double rate = v[0], n = v[1], pv = v[2], fv = v[3], type = v[4] != 0 ? 1 : 0;
    if (n == 0) return Value::error(ErrorCode::Num);
    return numberResult(Annuity<double>(rate, type).payment(n, pv, fv));
}

Value fnPv(Args& a) {
    double v[5];
    Value err;
    if (!numbers(a, v, err, {0, 0, 0, 0, 0})) return err;
    double rate = v[0], n = v[1], pmt = v[2], fv = v[3], type = v[4] != 0 ? 1 : 0;
    // At rate 0 the term (g - 1) / rate would be 0 / 0; the payments just add up, so 12 payments
    // of -100 give 1200.
    if (rate == 0) return numberResult(-(fv + pmt * n));
    double g = std::pow(1 + rate, n);
    return numberResult(-(fv + pmt * (1 + rate * type) * (g - 1) / rate) / g);
}

Value fnFv(Args& a) {
    double v[5];
    Value err;
    if (!numbers(a, v, err, {0, 0, 0, 0, 0})) return err;
    double rate = v[0], n = v[1], pmt = v[2], pv = v[3], type = v[4] != 0 ? 1 : 0;
    return numberResult(Annuity<double>(rate, type).futureValue(n, pmt, pv, type));
}

Value fnNper(Args& a) {
    double v[5];
    Value err;
    if (!numbers(a, v, err, {0, 0, 0, 0, 0})) return err;
    double rate = v[0], pmt = v[1], pv = v[2], fv = v[3], type = v[4] != 0 ? 1 : 0;
    if (rate == 0) {
        if (pmt == 0) return Value::error(ErrorCode::Num);
        return numberResult(-(pv + fv) / pmt);
    }
    // Solved for g, the balance gives num / den, and n is its logarithm to base 1 + rate. With
    // rate 0.01, pmt -100 and pv 1000 that is -100 / -90, about 10.6 periods.
    double num = pmt * (1 + rate * type) - fv * rate;
    double den = pmt * (1 + rate * type) + pv * rate;
    if (den == 0 || num / den <= 0 || rate <= -1) return Value::error(ErrorCode::Num);
    return numberResult(std::log(num / den) / std::log(1 + rate));
}

Value fnNpv(Args& a) {
    double rate;
    Value err;
    if (!numberArg(a, 0, rate, err)) return err;
    if (rate == -1) return Value::error(ErrorCode::Div0);
    struct Discount : NumberSink {
        double rate, total = 0, factor = 1;
        explicit Discount(double r) : rate(r) {}
        void add(double n) override {
            // The factor grows before the division, so the first value is already one period away:
            // at rate 0.1, 110 and 121 give 100 + 100.
            factor *= 1 + rate;
            total += n / factor;
        }
    } d(rate);
    Value e = collectNumbers(a, 1, d);
    if (e.isError()) return e;
    return numberResult(d.total);
}

// Newton's method on the annuity equation, as spreadsheets do: at most 20
// steps, converged when a step moves the rate by less than 1e-7.
Value fnRate(Args& a) {
    double v[6];
    Value err;
    if (!numbers(a, v, err, {0, 0, 0, 0, 0, 0.1})) return err;
    double n = v[0], pmt = v[1], pv = v[2], fv = v[3], type = v[4] != 0 ? 1 : 0, rate = v[5];
    if (n <= 0) return Value::error(ErrorCode::Num);
    for (int i = 0; i < 20; ++i) {
        if (rate <= -1) return Value::error(ErrorCode::Num);
        double f, df;
        // Close to rate 0 the general form loses its digits in g - 1, so the limits of the balance
        // and of its slope stand in.
        if (std::fabs(rate) < 1e-10) {
            f = pv + pmt * n + fv;
            df = pv * n + pmt * n * (n - 1) / 2 + pmt * type * n;
        } else {
            double g = std::pow(1 + rate, n);
            double dg = n * std::pow(1 + rate, n - 1);
            double annuity = (g - 1) / rate;
            // The quotient rule applied to (g - 1) / rate.
            double dAnnuity = (dg * rate - (g - 1)) / (rate * rate);
            f = pv * g + pmt * (1 + rate * type) * annuity + fv;
            df = pv * dg + pmt * type * annuity + pmt * (1 + rate * type) * dAnnuity;
        }
        // A flat slope gives no next step, and an overflowed power would spoil all later ones.
        if (df == 0 || !std::isfinite(f) || !std::isfinite(df)) return Value::error(ErrorCode::Num);
        double next = rate - f / df;
        if (!std::isfinite(next)) return Value::error(ErrorCode::Num);
        if (std::fabs(next - rate) < 1e-7) return Value::number(next);
        rate = next;
    }
    return Value::error(ErrorCode::Num);
}

Value fnSln(Args& a) {
    double v[3];
    Value err;
    if (!numbers(a, v, err, {0, 0, 0})) return err;
    if (v[2] == 0) return Value::error(ErrorCode::Div0);
    return numberResult((v[0] - v[1]) / v[2]);
}

// clang-format off
const FunctionInfo kFinancial[] = {
    {"PMT", fnPmt, 3, 5},
    {"PV", fnPv, 3, 5},
    {"FV", fnFv, 3, 5},
    {"NPER", fnNper, 3, 5},
    {"NPV", fnNpv, 2, kAnyArgs},
    {"RATE", fnRate, 3, 6},
    {"SLN", fnSln, 3, 3},
};
// clang-format on

}  // namespace

// The span points into a static table, so it stays valid after the call.
std::span<const FunctionInfo> financialFunctions() {
    return kFinancial;
}

}  // namespace engine
