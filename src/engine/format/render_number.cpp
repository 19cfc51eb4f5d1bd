// Numbers under decimal and scientific sections, and text under text sections.
#include <cstdlib>

#include "engine/format/decimal_number.h"
#include "engine/format/format_section.h"
#include "engine/format/number_render.h"

namespace engine {
namespace {

size_t findKind(const std::vector<FormatToken>& tk, TokenKind kind, size_t from = 0) {
    for (size_t i = from; i < tk.size(); ++i)
        if (tk[i].kind == kind) return i;
    return tk.size();
}

void emitOther(const FormatToken& t, std::string& out) {
    if (t.kind == TokenKind::Literal) out += t.text;
    if (t.kind == TokenKind::Percent) out += '%';
}

}  // namespace

void emitIntegerPart(const std::vector<FormatToken>& tk, size_t begin, size_t end,
                     const std::string& digits, bool grouping, std::string& out) {
    int placeholders = 0;
    for (size_t i = begin; i < end; ++i) placeholders += tk[i].kind == TokenKind::Digit;
    const int n = static_cast<int>(digits.size());
    auto put = [&](char c, int pos) {
        out += c;
        if (grouping && pos > 0 && pos % 3 == 0) out += c == ' ' ? ' ' : ',';
    };
    int index = 0;  // placeholder number from the left
    for (size_t i = begin; i < end; ++i) {
        const FormatToken& t = tk[i];
        if (t.kind != TokenKind::Digit) {
            emitOther(t, out);
            continue;
        }
        const int pos = placeholders - 1 - index;  // digit position from the right
        if (index == 0) {
            for (int j = 0; j < n - placeholders; ++j) put(digits[j], n - 1 - j);
        }
        if (pos < n) {
            put(digits[n - 1 - pos], pos);
        } else if (t.ch == '0') {
            put('0', pos);
        } else if (t.ch == '?') {
            put(' ', pos);
        }
        ++index;
    }
    if (placeholders == 0) {
        for (int j = 0; j < n; ++j) put(digits[j], n - 1 - j);
    }
}

void emitFractionPart(const std::vector<FormatToken>& tk, size_t begin, size_t end,
                      const std::string& digits, std::string& out) {
    // Trailing zeros under # and ? are dropped (# ) or blanked (?).
    std::vector<char> kinds;
    for (size_t i = begin; i < end; ++i)
        if (tk[i].kind == TokenKind::Digit) kinds.push_back(tk[i].ch);
    size_t keep = kinds.size();
    while (keep > 0 && kinds[keep - 1] != '0' && digits[keep - 1] == '0') --keep;
    size_t index = 0;
    for (size_t i = begin; i < end; ++i) {
        const FormatToken& t = tk[i];
        if (t.kind != TokenKind::Digit) {
            emitOther(t, out);
            continue;
        }
        if (index < keep) {
            out += digits[index];
        } else if (t.ch == '?') {
            out += ' ';
        }
        ++index;
    }
}

std::string renderNumberSection(const FormatSection& s, double absValue) {
    DecimalNumber d = DecimalNumber::fromDouble(absValue);
    d.shift(s.scalePower);
    d.roundToDecimals(s.decimals);
    const auto& tk = s.tokens;
    const size_t point = findKind(tk, TokenKind::Point);
    std::string out;
    emitIntegerPart(tk, 0, point, d.integerDigits(), s.grouping, out);
    if (point < tk.size()) {
        out += '.';
        emitFractionPart(tk, point + 1, tk.size(), d.fractionDigits(s.decimals), out);
    }
    return out;
}

std::string renderScientificSection(const FormatSection& s, double absValue) {
    const auto& tk = s.tokens;
    const size_t expAt = findKind(tk, TokenKind::Exponent);
    const size_t point = findKind(tk, TokenKind::Point);
    const size_t intEnd = point < expAt ? point : expAt;
    int intPlaceholders = 0;
    bool hash = false;
    for (size_t i = 0; i < intEnd; ++i) {
        if (tk[i].kind == TokenKind::Digit) {
            ++intPlaceholders;
            hash |= tk[i].ch == '#';
        }
    }
    DecimalNumber d = DecimalNumber::fromDouble(absValue);
    d.shift(s.scalePower);
    int exp = 0;
    DecimalNumber mantissa;
    if (!d.isZero()) {
        const int e = d.exponent - 1;  // d = x.xxx * 10^e
        auto pick = [&](int e0) {
            if (hash && intPlaceholders > 1) {
                const int k = intPlaceholders;
                return (e0 >= 0 ? e0 / k : -((-e0 + k - 1) / k)) * k;
            }
            return intPlaceholders > 0 ? e0 - (intPlaceholders - 1) : e0 + 1;
        };
        exp = pick(e);
        mantissa = d;
        mantissa.shift(-exp);
        mantissa.roundToDecimals(s.decimals);
        if (mantissa.exponent - 1 > e - exp) {  // rounding reached a new power of ten
            exp = pick(e + 1);
            mantissa = d;
            mantissa.shift(-exp);
            mantissa.roundToDecimals(s.decimals);
        }
    }
    std::string out;
    emitIntegerPart(tk, 0, intEnd, mantissa.integerDigits(), false, out);
    if (point < expAt) {
        out += '.';
        emitFractionPart(tk, point + 1, expAt, mantissa.fractionDigits(s.decimals), out);
    }
    if (expAt < tk.size()) {
        out += tk[expAt].text;
        if (exp < 0) {
            out += '-';
        } else if (tk[expAt].ch == '+') {
            out += '+';
        }
        std::string e = std::to_string(std::abs(exp));
        int minDigits = 0;
        for (size_t i = expAt + 1; i < tk.size(); ++i) minDigits += tk[i].kind == TokenKind::Digit;
        if (static_cast<int>(e.size()) < minDigits) e.insert(0, minDigits - e.size(), '0');
        emitIntegerPart(tk, expAt + 1, tk.size(), e, false, out);
    }
    return out;
}

std::string renderTextSection(const FormatSection& s, const std::string& text) {
    std::string out;
    for (const auto& t : s.tokens) {
        if (t.kind == TokenKind::TextValue || t.kind == TokenKind::General) {
            out += text;
        } else {
            emitOther(t, out);
        }
    }
    return out;
}

}  // namespace engine
