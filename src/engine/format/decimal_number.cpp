#include "engine/format/decimal_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace engine {

DecimalNumber DecimalNumber::fromDouble(double value, int significant) {
    DecimalNumber d;
    value = std::fabs(value);
    if (value == 0 || !std::isfinite(value)) return d;
    if (significant < 1) significant = 1;
    if (significant > 17) significant = 17;
    char buf[40];
    // The shortest digits that read back as the value are its rounding to
    // `significant` digits whenever there are no more of them than that: the
    // value lies far closer to them than half a unit of the last digit
    // (not so for subnormal values).
    auto res = std::to_chars(buf, buf + sizeof buf - 1, value, std::chars_format::scientific);
    const char* e = std::find(buf, res.ptr, 'e');
    const long shortestDigits = (e - buf) - (e - buf > 1 ? 1 : 0);
    if (shortestDigits > significant || value < std::numeric_limits<double>::min()) {
        res = std::to_chars(buf, buf + sizeof buf - 1, value, std::chars_format::scientific,
                            significant - 1);
    }
    *res.ptr = 0;
    // buf: d.ddddde[+-]xx
    std::string digits;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') digits.push_back(*p);
    }
    const int exp10 = *p == 'e' ? std::atoi(p + 1) : 0;
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    d.digits = digits;
    d.exponent = exp10 + 1;
    return d;
}

void DecimalNumber::roundAt(int keep) {
    if (digits.empty() || keep >= static_cast<int>(digits.size())) return;
    if (keep < 0) {
        digits.clear();
        exponent = 0;
        return;
    }
    const bool up = digits[keep] >= '5';
    digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && digits[i] == '9') {
            digits[i] = '0';
            --i;
        }
        if (i < 0) {
            digits.insert(digits.begin(), '1');
            ++exponent;
        } else {
            ++digits[i];
        }
    }
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    if (digits.empty()) exponent = 0;
}

void DecimalNumber::roundToDecimals(int decimals) {
    roundAt(exponent + decimals);
}

void DecimalNumber::roundToSignificant(int count) {
    roundAt(count);
}

std::string DecimalNumber::integerDigits() const {
    if (exponent <= 0 || digits.empty()) return {};
    std::string s = digits.substr(0, std::min<size_t>(digits.size(), exponent));
    s.append(exponent - s.size(), '0');
    return s;
}

std::string DecimalNumber::fractionDigits(int count) const {
    std::string s;
    s.reserve(count > 0 ? count : 0);
    for (int i = 0; i < count; ++i) {
        const int index = exponent + i;  // position in digits
        s.push_back(index >= 0 && index < static_cast<int>(digits.size()) ? digits[index] : '0');
    }
    return s;
}

}  // namespace engine
