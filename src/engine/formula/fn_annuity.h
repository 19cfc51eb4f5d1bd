#pragma once

#include <cmath>

// The annuity equations shared by the loan functions. type 1: payments at
// the start of each period, 0: at the end.
namespace engine {

inline double annuityPayment(double rate, double n, double pv, double fv, double type) {
    if (rate == 0) return -(pv + fv) / n;
    double g = std::pow(1 + rate, n);
    return -(rate * (fv + pv * g)) / ((1 + rate * type) * (g - 1));
}

inline double annuityFutureValue(double rate, double n, double pmt, double pv, double type) {
    if (rate == 0) return -(pv + pmt * n);
    double g = std::pow(1 + rate, n);
    return -(pv * g + pmt * (1 + rate * type) * (g - 1) / rate);
}

// The interest part of payment `period` (1-based) of a loan.
inline double annuityInterest(double rate, double period, double n, double pv, double fv,
                              double type) {
    double pmt = annuityPayment(rate, n, pv, fv, type);
    double interest;
    if (period == 1)
        interest = type == 1 ? 0 : -pv;
    else if (type == 1)
        interest = annuityFutureValue(rate, period - 2, pmt, pv, 1) - pmt;
    else
        interest = annuityFutureValue(rate, period - 1, pmt, pv, 0);
    return interest * rate;
}

}  // namespace engine
