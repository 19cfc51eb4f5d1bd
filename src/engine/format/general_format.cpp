#include "engine/format/general_format.h"

#include <cmath>
#include <cstdlib>

#include "engine/format/decimal_number.h"

namespace engine {
namespace {

constexpr int kWidth = 11;

std::string fixedText(const DecimalNumber& d) {
    std::string s = d.integerDigits();
    if (s.empty()) s = "0";
    const int decimals = static_cast<int>(d.digits.size()) - d.exponent;
    if (decimals > 0) {
        s.push_back('.');
        s += d.fractionDigits(decimals);
    }
    return s;
}

std::string scientificText(const DecimalNumber& source) {
    DecimalNumber d = source;
    int exp = d.exponent - 1;
    for (int pass = 0; pass < 2; ++pass) {
        const int expDigits = std::abs(exp) >= 100 ? 3 : 2;
        const int mantissaDecimals = kWidth - 2 - 2 - expDigits;  // "d." and "E+"
        d = source;
        d.roundToSignificant(1 + mantissaDecimals);
        if (d.exponent - 1 == exp) break;
        exp = d.exponent - 1;  // rounding carried into a new power of ten
    }
    std::string s(1, d.digits.empty() ? '0' : d.digits[0]);
    if (d.digits.size() > 1) {
        s.push_back('.');
        s.append(d.digits, 1, std::string::npos);
    }
    s.push_back('E');
    s.push_back(exp < 0 ? '-' : '+');
    std::string e = std::to_string(std::abs(exp));
    if (e.size() < 2) e.insert(e.begin(), '0');
    return s + e;
}

}  // namespace

std::string formatGeneral(double value) {
    if (!std::isfinite(value)) return "#NUM!";
    DecimalNumber d = DecimalNumber::fromDouble(value);
    if (d.isZero()) return "0";
    const std::string sign = value < 0 ? "-" : "";
    // Fixed notation from 1E-4 up to 11 integer digits.
    if (d.exponent >= -3 && d.exponent <= kWidth) {
        DecimalNumber fixed = d;
        const int intDigits = fixed.exponent > 0 ? fixed.exponent : 1;
        const int decimals = kWidth - intDigits - 1;
        fixed.roundToDecimals(decimals > 0 ? decimals : 0);
        if (!fixed.isZero() && fixed.exponent <= kWidth) return sign + fixedText(fixed);
        if (fixed.isZero()) return "0";
    }
    return sign + scientificText(d);
}

}  // namespace engine
