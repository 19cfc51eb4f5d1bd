// Numbers under fraction sections ("# ?/?", "?/8").
#include <cmath>

#include "engine/format/decimal_number.h"
#include "engine/format/number_render.h"

namespace engine {
namespace {

bool hasWholePart(const FormatSection& s) {
    for (int i = 0; i < s.numeratorBegin; ++i)
        if (s.tokens[i].kind == TokenKind::Digit) return true;
    return false;
}

int64_t roundHalfUp(double x) {
    return static_cast<int64_t>(std::floor(x + 0.5));
}

}  // namespace

FractionParts fractionParts(const FormatSection& s, double a) {
    FractionParts p;
    const bool whole = hasWholePart(s);
    double f = a;
    if (a >= 1e15) {  // no room left for a fraction
        p.whole = DecimalNumber::fromDouble(a).integerDigits();
        return p;
    }
    if (whole) {
        const double w = std::floor(a);
        f = a - w;
        if (w > 0) p.whole = DecimalNumber::fromDouble(w).integerDigits();
    }
    const auto& tk = s.tokens;
    const size_t after = s.slashIndex + 1;
    if (after < tk.size() && tk[after].kind == TokenKind::Denominator && tk[after].count > 0) {
        p.denominator = tk[after].count;
        p.numerator = roundHalfUp(f * static_cast<double>(p.denominator));
    } else {
        int places = 0;
        for (size_t i = after; i < tk.size() && tk[i].kind == TokenKind::Digit; ++i) ++places;
        if (places > 5) places = 5;
        int64_t maxDen = 1;
        for (int i = 0; i < places; ++i) maxDen *= 10;
        maxDen = maxDen > 1 ? maxDen - 1 : 1;
        double bestErr = INFINITY;
        for (int64_t q = 1; q <= maxDen; ++q) {
            const int64_t n = roundHalfUp(f * static_cast<double>(q));
            const double err = std::fabs(f - static_cast<double>(n) / static_cast<double>(q));
            if (err < bestErr - 1e-12) {
                bestErr = err;
                p.numerator = n;
                p.denominator = q;
                if (err == 0) break;
            }
        }
    }
    if (whole && p.numerator >= p.denominator) {  // rounded up to the next whole number
        DecimalNumber w = DecimalNumber::fromDouble(std::floor(a) + 1);
        p.whole = w.integerDigits();
        p.numerator = 0;
    }
    return p;
}

std::string renderFractionSection(const FormatSection& s, double absValue) {
    const FractionParts p = fractionParts(s, absValue);
    const bool whole = hasWholePart(s);
    const auto& tk = s.tokens;
    std::string out;
    std::string wholeDigits = p.whole;
    if (whole && wholeDigits.empty() && p.numerator == 0) wholeDigits.assign(1, '0');
    emitIntegerPart(tk, 0, s.numeratorBegin, wholeDigits, s.grouping, out);

    std::string fraction;
    emitIntegerPart(tk, s.numeratorBegin, s.slashIndex, std::to_string(p.numerator), false,
                    fraction);
    fraction += '/';
    size_t i = s.slashIndex + 1;
    if (i < tk.size() && tk[i].kind == TokenKind::Denominator) {
        fraction += std::to_string(tk[i].count);
        ++i;
    } else {
        const std::string den = std::to_string(p.denominator);
        size_t used = 0;
        for (; i < tk.size() && tk[i].kind == TokenKind::Digit; ++i, ++used) {
            if (used < den.size()) {
                fraction += den[used];
            } else if (tk[i].ch == '?') {
                fraction += ' ';
            } else if (tk[i].ch == '0') {
                fraction += '0';
            }
        }
        if (used < den.size()) fraction += den.substr(used);
    }
    // A whole number shows blanks where the fraction would be.
    if (whole && p.numerator == 0) fraction.assign(fraction.size(), ' ');
    out += fraction;
    for (; i < tk.size(); ++i) {
        if (tk[i].kind == TokenKind::Literal) out += tk[i].text;
        if (tk[i].kind == TokenKind::Percent) out += '%';
    }
    return out;
}

}  // namespace engine
