#pragma once

#include <cmath>

// The annuity equations shared by the loan functions, worked in extended
// precision: the principal parts subtract nearly equal amounts. type 1:
// payments at the start of each period, 0: at the end.
namespace engine {

using Wide = long double;

// (1 + rate)^n - 1, exact also for small rates.
inline Wide growthLessOne(Wide rate, Wide n) {
    return std::expm1(n * std::log1p(rate));
}

inline Wide annuityPayment(Wide rate, Wide n, Wide pv, Wide fv, Wide type) {
    if (rate == 0) return -(pv + fv) / n;
    Wide g = std::exp(n * std::log1p(rate));
    return -(rate * (fv + pv * g)) / ((1 + rate * type) * growthLessOne(rate, n));
}

inline Wide annuityFutureValue(Wide rate, Wide n, Wide pmt, Wide pv, Wide type) {
    if (rate == 0) return -(pv + pmt * n);
    Wide g = std::exp(n * std::log1p(rate));
    return -(pv * g + pmt * (1 + rate * type) * growthLessOne(rate, n) / rate);
}

// The interest part of payment `period` (1-based) of a loan.
inline Wide annuityInterest(Wide rate, Wide period, Wide n, Wide pv, Wide fv, Wide type) {
    Wide pmt = annuityPayment(rate, n, pv, fv, type);
    Wide interest;
    if (period == 1)
        interest = type == 1 ? 0 : -pv;
    else if (type == 1)
        interest = annuityFutureValue(rate, period - 2, pmt, pv, 1) - pmt;
    else
        interest = annuityFutureValue(rate, period - 1, pmt, pv, 0);
    return interest * rate;
}

}  // namespace engine
