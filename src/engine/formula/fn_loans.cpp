/*
 * Splits loan payments into interest and principal, for one period or summed over several, and
 * converts between nominal and effective yearly rates. IPMT and PPMT share paymentPart, and
 * CUMIPMT and CUMPRINC share cumulative; both helpers get the level payment from Annuity first,
 * since the interest of a period depends on it. The rate conversions stand apart and are inverses
 * of each other.
 */
#include <cmath>

#include "engine/formula/fn_annuity.h"
#include "engine/formula/fn_support.h"

namespace engine {

namespace {

// IPMT and PPMT(rate, period, periods, present_value, [future_value], [type]).
bool paymentPart(Args& a, double& interest, double& payment, Value& err) {
    double v[6];
    if (!numbers(a, v, err, {0, 0, 0, 0, 0, 0})) return false;
    // The period is kept as typed, fraction included, and any nonzero type counts as 1; cumulative
    // below truncates its periods and refuses a type other than 0 or 1.
    double rate = v[0], period = v[1], n = v[2], pv = v[3], fv = v[4], type = v[5] != 0 ? 1 : 0;
    if (period < 1 || period > n || n <= 0) {
        err = Value::error(ErrorCode::Num);
        return false;
    }
    Annuity<double> loan(rate, type);
    payment = loan.payment(n, pv, fv);
    interest = loan.interest(period, pv, payment);
    return true;
}

Value fnIpmt(Args& a) {
    double interest, payment;
    Value err;
    if (!paymentPart(a, interest, payment, err)) return err;
    return numberResult(interest);
}

Value fnPpmt(Args& a) {
    double interest, payment;
    Value err;
    if (!paymentPart(a, interest, payment, err)) return err;
    // Taking the principal as the remainder makes IPMT and PPMT add up to the payment.
    return numberResult(payment - interest);
}

// CUMIPMT and CUMPRINC(rate, periods, present_value, first, last, type): the
// interest or the principal paid from period `first` to `last`.
Value cumulative(Args& a, bool interestPart) {
    double v[6];
    Value err;
    if (!numbers(a, v, err, {0, 0, 0, 0, 0, 0})) return err;
    double rate = v[0], n = std::trunc(v[1]), pv = v[2];
    double first = std::trunc(v[3]), last = std::trunc(v[4]), type = v[5];
    if (rate <= 0 || n <= 0 || pv <= 0 || first < 1 || last < first || last > n ||
        (type != 0 && type != 1))
        return Value::error(ErrorCode::Num);
    // Payment, interest and running sum stay in Wide, and just the finished total is narrowed to
    // double.
    Annuity<Wide> loan(rate, type);
    Wide pmt = loan.payment(n, pv, 0);
    Wide total = 0;
    for (double p = first; p <= last; ++p) {
        Wide interest = loan.interest(p, pv, pmt);
        // Both ends count, so first = last gives a single period. The payment is the same for all
        // periods, and only its split changes.
        total += interestPart ? interest : pmt - interest;
    }
    return numberResult(static_cast<double>(total));
}
Value fnCumIpmt(Args& a) {
    return cumulative(a, true);
}
Value fnCumPrinc(Args& a) {
    return cumulative(a, false);
}

// EFFECT(nominal_rate, periods_per_year) and NOMINAL(effective_rate, periods_per_year).
Value fnEffect(Args& a) {
    double v[2];
    Value err;
    if (!numbers(a, v, err, {0, 0})) return err;
    // The count is truncated before the test, so 12.9 compounds 12 times and 0.5 is refused.
    double rate = v[0], p = std::trunc(v[1]);
    if (rate <= 0 || p < 1) return Value::error(ErrorCode::Num);
    // A nominal 0.12 over 12 periods gives 1.01^12 - 1, about 0.1268.
    return numberResult(std::pow(1 + rate / p, p) - 1);
}

Value fnNominal(Args& a) {
    double v[2];
    Value err;
    if (!numbers(a, v, err, {0, 0})) return err;
    double rate = v[0], p = std::trunc(v[1]);
    if (rate <= 0 || p < 1) return Value::error(ErrorCode::Num);
    // Undoes fnEffect: the 12th root of 1.1268 is about 1.01, which leads back to 0.12.
    return numberResult(p * (std::pow(1 + rate, 1 / p) - 1));
}

// clang-format off
const FunctionInfo kLoans[] = {
    {"IPMT", fnIpmt, 4, 6},
    {"PPMT", fnPpmt, 4, 6},
    {"CUMIPMT", fnCumIpmt, 6, 6},
    {"CUMPRINC", fnCumPrinc, 6, 6},
    {"EFFECT", fnEffect, 2, 2},
    {"NOMINAL", fnNominal, 2, 2},
};
// clang-format on

}  // namespace

std::span<const FunctionInfo> loanFunctions() {
    return kLoans;
}

}  // namespace engine
