#include "import/amount_text.h"

#include <cctype>
#include <cstdlib>

namespace bank {

namespace {
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Currency signs in UTF-8 and Windows-1252 leftovers, and the blanks
// banks put between groups.
constexpr std::string_view kPassed[] = {"\xE2\x82\xAC", "\xC2\xA3",     "\xC2\xA5",
                                        "\xC2\xA0",     "\xE2\x80\xAF", "\xE2\x80\x89"};
}  // namespace

std::optional<std::int64_t> parseCents(std::string_view text, bool decimalComma, std::string* why) {
    auto fail = [&](const std::string& reason) -> std::optional<std::int64_t> {
        if (why) *why = reason;
        return std::nullopt;
    };
    const char decimal = decimalComma ? ',' : '.';
    const char group = decimalComma ? '.' : ',';
    bool negative = false, sawSign = false, open = false, closed = false;
    std::string whole, fraction;
    bool inFraction = false;
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        bool passed = false;
        for (std::string_view p : kPassed) {
            if (text.substr(i).starts_with(p)) {
                i += p.size();
                passed = true;
                break;
            }
        }
        if (passed) continue;
        if (isDigit(c)) {
            if (closed) return fail("the amount goes on after its closing parenthesis");
            (inFraction ? fraction : whole) += c;
        } else if (c == decimal) {
            if (inFraction) return fail("the amount has two decimal marks");
            inFraction = true;
        } else if (c == group) {
            if (inFraction) return fail("the amount has a thousands separator after its decimals");
        } else if (c == '-' || c == '+') {
            if (sawSign) return fail("the amount has two signs");
            sawSign = true;
            negative = c == '-';
        } else if (c == '(') {
            if (open || !whole.empty() || inFraction)
                return fail("the amount's parentheses do not match");
            open = true;
        } else if (c == ')') {
            if (!open || closed) return fail("the amount's parentheses do not match");
            closed = true;
        } else if (c == ' ' || c == '$' || c == '\t' || c == '\'') {
        } else if (std::isalpha(static_cast<unsigned char>(c))) {
            // A currency code such as USD or EUR before or after the number.
            size_t end = i;
            while (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end]))) ++end;
            if (end - i != 3)
                return fail("the amount is not a number: \"" + std::string(text) + "\"");
            i = end;
            continue;
        } else {
            return fail("the amount is not a number: \"" + std::string(text) + "\"");
        }
        ++i;
    }
    if (open != closed) return fail("the amount's parentheses do not match");
    if (whole.empty() && fraction.empty()) {
        if (text.find_first_not_of(" \t") == std::string_view::npos)
            return fail("the amount is empty");
        return fail("the amount is not a number: \"" + std::string(text) + "\"");
    }
    if (whole.size() > 13) return fail("the amount is too large");
    std::int64_t cents = whole.empty() ? 0 : std::strtoll(whole.c_str(), nullptr, 10) * 100;
    if (!fraction.empty()) {
        std::string two = (fraction + "00").substr(0, 2);
        cents += std::strtoll(two.c_str(), nullptr, 10);
        if (fraction.size() > 2 && fraction[2] >= '5') ++cents;
    }
    if (negative || open) cents = -cents;  // a minus in parentheses stays negative
    return cents;
}

bool looksDecimalComma(std::span<const std::string> values) {
    for (const std::string& v : values) {
        const size_t comma = v.rfind(',');
        if (comma == std::string::npos) continue;
        const size_t point = v.find('.');
        if (point != std::string::npos && point < comma) return true;
        if (point != std::string::npos) continue;
        size_t digits = 0;
        size_t k = comma + 1;
        while (k < v.size() && isDigit(v[k])) ++digits, ++k;
        // "12,5" or "12,50" then at most a currency sign or closing bracket.
        if ((digits == 1 || digits == 2) && v.find_first_of("0123456789", k) == std::string::npos)
            return true;
    }
    return false;
}

std::string centsText(std::int64_t cents) {
    std::string sign = cents < 0 ? "-" : "";
    const std::int64_t a = cents < 0 ? -cents : cents;
    std::string frac = std::to_string(a % 100);
    if (frac.size() < 2) frac = "0" + frac;
    return sign + std::to_string(a / 100) + "." + frac;
}

}  // namespace bank
