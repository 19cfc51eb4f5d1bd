#pragma once

#include <cmath>

// The annuity equations shared by the loan functions. Sums over many
// periods (CUMPRINC) subtract nearly equal amounts and are worked in
// extended precision (Wide). type 1: payments at the start of each period,
// 0: at the end.
namespace engine {

using Wide = long double;

template <typename Real>
class Annuity {
  public:
    Annuity(Real rate, Real type)
        : rate_(rate), type_(type), lg_(rate > -1 ? std::log1p(rate) : 0) {}

    // The payment per period that pays off pv (and leaves fv) in n periods.
    Real payment(Real n, Real pv, Real fv) const {
        if (rate_ == 0) return -(pv + fv) / n;
        return -(rate_ * (fv + pv * growth(n))) / ((1 + rate_ * type_) * growthLessOne(n));
    }

    // The value after n periods of pv and payments pmt.
    Real futureValue(Real n, Real pmt, Real pv, Real type) const {
        if (rate_ == 0) return -(pv + pmt * n);
        return -(pv * growth(n) + pmt * (1 + rate_ * type) * growthLessOne(n) / rate_);
    }

    // The interest part of payment `period` (1-based) when the payment is pmt.
    Real interest(Real period, Real pv, Real pmt) const {
        Real part;
        if (period == 1)
            part = type_ == 1 ? 0 : -pv;
        else if (type_ == 1)
            part = futureValue(period - 2, pmt, pv, 1) - pmt;
        else
            part = futureValue(period - 1, pmt, pv, 0);
        return part * rate_;
    }

  private:
    // (1 + rate)^n and (1 + rate)^n - 1, exact also for small rates; a rate
    // of -100% or less has no logarithm and takes the plain power.
    Real growth(Real n) const { return rate_ > -1 ? std::exp(n * lg_) : std::pow(1 + rate_, n); }
    Real growthLessOne(Real n) const {
        return rate_ > -1 ? std::expm1(n * lg_) : std::pow(1 + rate_, n) - 1;
    }

    Real rate_;
    Real type_;
    Real lg_;
};

}  // namespace engine
