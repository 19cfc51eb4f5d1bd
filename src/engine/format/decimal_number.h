#pragma once

#include <string>

// A number as the decimal a spreadsheet shows: at most 15 significant digits,
// rounded half away from zero on those digits (2.675 is 2.67500000000000, so
// it rounds to 2.68).
namespace engine {

struct DecimalNumber {
    // value = 0.<digits> x 10^exponent; no leading or trailing zeros in
    // `digits`; empty digits is zero.
    std::string digits;
    int exponent = 0;

    // |value| with `significant` digits (1..17).
    static DecimalNumber fromDouble(double value, int significant = 15);

    bool isZero() const { return digits.empty(); }
    // Multiplies by 10^power (percent, thousands scaling).
    void shift(int power) {
        if (!digits.empty()) exponent += power;
    }
    void roundToDecimals(int decimals);
    void roundToSignificant(int count);
    // Digits before the point, "" below 1.
    std::string integerDigits() const;
    // Exactly `count` digits after the point (no rounding: call
    // roundToDecimals first).
    std::string fractionDigits(int count) const;
    // Number of digits before the point (0 below 1).
    int integerDigitCount() const { return exponent > 0 ? exponent : 0; }

  private:
    void roundAt(int keep);
};

}  // namespace engine
