#include "engine/format/typed_entry.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/format/ascii_case.h"
#include "engine/format/builtin_formats.h"
#include "engine/format/entry_date_time.h"
#include "engine/format/short_decimal.h"

namespace engine {
namespace {

using Reading = EntryReading;

bool isSpace(char c) {
    return c == ' ' || c == '\t';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Numbers: sign, currency sign, thousands separators, point, exponent,
// percent, parentheses for negative.
std::optional<Reading> readNumber(std::string_view s) {
    bool negative = false, paren = false, currency = false, sign = false, percent = false;
    if (s.size() >= 2 && s.front() == '(' && s.back() == ')') {
        paren = true;
        s = trim(s.substr(1, s.size() - 2));
    }
    auto takeSign = [&] {
        if (!sign && !s.empty() && (s[0] == '+' || s[0] == '-')) {
            sign = true;
            negative = s[0] == '-';
            s = trim(s.substr(1));
        }
    };
    takeSign();
    if (!s.empty() && s[0] == '$') {
        currency = true;
        s = trim(s.substr(1));
        takeSign();
    }
    if (!s.empty() && s.back() == '%') {
        percent = true;
        s = trim(s.substr(0, s.size() - 1));
    }
    if (paren && sign) return std::nullopt;
    std::string clean;
    size_t i = 0;
    int intDigits = 0, groupDigits = 0, decimals = 0;
    bool thousands = false;
    for (; i < s.size() && (isDigit(s[i]) || s[i] == ','); ++i) {
        if (s[i] == ',') {
            if ((thousands && groupDigits != 3) ||
                (!thousands && (intDigits == 0 || intDigits > 3)))
                return std::nullopt;
            thousands = true;
            groupDigits = 0;
            continue;
        }
        clean.push_back(s[i]);
        ++intDigits;
        ++groupDigits;
    }
    if (thousands && groupDigits != 3) return std::nullopt;
    if (i < s.size() && s[i] == '.') {
        clean.push_back('.');
        for (++i; i < s.size() && isDigit(s[i]); ++i, ++decimals) clean.push_back(s[i]);
    }
    if (intDigits + decimals == 0) return std::nullopt;
    long exponent = 0;
    bool scientific = false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool expNegative = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) expNegative = s[i++] == '-';
        if (i >= s.size() || !isDigit(s[i])) return std::nullopt;
        for (; i < s.size() && isDigit(s[i]); ++i) {
            if (exponent < 10000) exponent = exponent * 10 + (s[i] - '0');
        }
        if (expNegative) exponent = -exponent;
        scientific = true;
    }
    if (i != s.size()) return std::nullopt;
    if (percent) exponent -= 2;
    clean += 'e';
    clean += std::to_string(exponent);
    double v = 0;
    const auto res = std::from_chars(clean.data(), clean.data() + clean.size(), v);
    if (res.ec != std::errc() || !std::isfinite(v)) return std::nullopt;
    Reading r;
    r.value = negative || paren ? -v : v;
    if (r.value == 0) r.value = 0;  // no negative zero
    if (percent) {
        r.format = decimals > 0 ? kFormatPercent2 : kFormatPercent0;
    } else if (currency) {
        r.format = decimals > 0 ? kFormatCurrency2 : kFormatCurrency0;
    } else if (scientific) {
        r.format = kFormatScientific;
    } else if (thousands) {
        r.format = decimals > 0 ? kFormatThousands2 : kFormatThousands0;
    }
    return r;
}

// Whole and fraction: "1 1/2", "-0 3/4".
std::optional<Reading> readMixedFraction(std::string_view s) {
    bool negative = false;
    if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    size_t i = 0;
    auto number = [&](int64_t& out) {
        const size_t start = i;
        out = 0;
        while (i < s.size() && isDigit(s[i]) && i - start < 9) out = out * 10 + (s[i++] - '0');
        return i > start && (i >= s.size() || !isDigit(s[i]));
    };
    int64_t whole, num, den;
    if (!number(whole)) return std::nullopt;
    if (i >= s.size() || !isSpace(s[i])) return std::nullopt;
    while (i < s.size() && isSpace(s[i])) ++i;
    if (!number(num) || i >= s.size() || s[i] != '/') return std::nullopt;
    ++i;
    if (!number(den) || i != s.size() || den == 0) return std::nullopt;
    Reading r;
    r.value = static_cast<double>(whole) + static_cast<double>(num) / static_cast<double>(den);
    if (negative) r.value = -r.value;
    r.format = den < 10 ? kFormatFraction1 : kFormatFraction2;
    return r;
}

// Digits with a point or none, after a minus or none ("129.95", "-7"): read
// at once, as readNumber reads them (no format implied), without its copy.
std::optional<Reading> readPlainDecimal(std::string_view s) {
    const size_t start = !s.empty() && s[0] == '-' ? 1 : 0;
    size_t i = start, point = std::string_view::npos;
    for (; i < s.size(); ++i) {
        if (isDigit(s[i])) continue;
        if (s[i] != '.' || point != std::string_view::npos) return std::nullopt;
        point = i;
    }
    if (i == start || point == start || point == s.size() - 1) return std::nullopt;
    double v = 0;
    if (auto quick = readShortDecimal(s.substr(start))) {
        v = *quick;
    } else {
        const auto res = std::from_chars(s.data() + start, s.data() + s.size(), v);
        if (res.ec != std::errc() || res.ptr != s.data() + s.size() || !std::isfinite(v))
            return std::nullopt;
    }
    Reading r;
    r.value = start && v != 0 ? -v : v;
    return r;
}

std::optional<Reading> readNumeric(std::string_view text, const EntryContext& context) {
    const std::string_view s = trim(text);
    if (auto r = readPlainDecimal(s)) return r;
    // Every number, date and time has a digit; most text has none.
    if (std::none_of(s.begin(), s.end(), isDigit)) return std::nullopt;
    if (auto r = readNumber(s)) return r;
    if (auto r = readMixedFraction(s)) return r;
    return readDateTimeEntry(s, context.currentYear);
}

const char* const kErrorTexts[] = {"#NULL!", "#DIV/0!", "#VALUE!", "#REF!",
                                   "#NAME?", "#NUM!",   "#N/A"};

const char* canonicalError(std::string_view s) {
    if (s.empty() || s[0] != '#') return nullptr;  // every error text starts so
    for (const char* e : kErrorTexts) {
        const std::string_view ev = e;
        if (ev.size() != s.size()) continue;
        bool same = true;
        for (size_t i = 0; i < s.size() && same; ++i) {
            same = std::toupper(static_cast<unsigned char>(s[i])) == ev[i];
        }
        if (same) return e;
    }
    return nullptr;
}

}  // namespace

bool isErrorText(std::string_view text) {
    return canonicalError(text) != nullptr;
}

std::optional<double> parseNumericText(std::string_view text, const EntryContext& context) {
    if (auto r = readNumeric(text, context)) return r->value;
    return std::nullopt;
}

TypedEntry parseTypedEntry(std::string_view entry, const EntryContext& context) {
    TypedEntry e;
    if (entry.empty()) return e;
    if (entry[0] == '\'') {
        e.kind = EntryKind::Text;
        e.text = std::string(entry.substr(1));
        return e;
    }
    if (entry[0] == '=') {
        e.kind = EntryKind::Formula;
        e.text = std::string(entry.substr(1));
        return e;
    }
    const std::string_view t = trim(entry);
    if (t.size() == 4 || t.size() == 5) {
        const std::string low = asciiLower(t);
        if (low == "true" || low == "false") {
            e.kind = EntryKind::Boolean;
            e.number = low == "true" ? 1 : 0;
            return e;
        }
    }
    if (const char* err = canonicalError(t)) {
        e.kind = EntryKind::Error;
        e.text = err;
        return e;
    }
    if (auto r = readNumeric(t, context)) {
        e.kind = EntryKind::Number;
        e.number = r->value;
        e.impliedFormat = std::move(r->format);
        return e;
    }
    e.kind = EntryKind::Text;
    e.text = std::string(entry);
    return e;
}

}  // namespace engine
