#include "commands/number_text.h"

#include <cctype>
#include <charconv>
#include <string>
#include <string_view>

namespace {

bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// The digits of an integer part, separators dropped; false when the
// separators do not stand every three digits.
bool integerDigits(std::string_view part, std::string& out) {
    if (part.find(',') == std::string_view::npos) {
        for (char c : part)
            if (!isDigit(c)) return false;
        out.append(part);
        return true;
    }
    size_t first = part.find(',');
    if (first == 0 || first > 3) return false;
    for (size_t i = 0; i < part.size(); ++i) {
        const char c = part[i];
        const bool separatorPlace = i >= first && (i - first) % 4 == 0;
        if (separatorPlace ? c != ',' : !isDigit(c)) return false;
        if (c != ',') out.push_back(c);
    }
    return (part.size() - first) % 4 == 0;
}

}  // namespace

bool ReadWholeNumber(const char* text, double* value) {
    if (!text) return false;
    std::string_view s(text);
    auto trim = [](std::string_view& v) {
        while (!v.empty() && std::isspace(static_cast<unsigned char>(v.front())))
            v.remove_prefix(1);
        while (!v.empty() && std::isspace(static_cast<unsigned char>(v.back()))) v.remove_suffix(1);
    };
    trim(s);
    bool negative = false;
    if (s.size() >= 2 && s.front() == '(' && s.back() == ')') {
        negative = true;
        s = s.substr(1, s.size() - 2);
        trim(s);
    }
    bool percent = false;
    if (!s.empty() && s.back() == '%') {
        percent = true;
        s.remove_suffix(1);
    }
    auto takeSign = [&] {
        if (negative || s.empty() || (s.front() != '-' && s.front() != '+')) return;
        negative = s.front() == '-';
        s.remove_prefix(1);
    };
    takeSign();
    if (!s.empty() && s.front() == '$') s.remove_prefix(1);
    takeSign();
    if (s.empty() || !(isDigit(s.front()) || s.front() == '.')) return false;

    // Mantissa, then an optional exponent.
    size_t exponentAt = s.find_first_of("eE");
    std::string_view mantissa = s.substr(0, exponentAt);
    std::string_view exponent =
        exponentAt == std::string_view::npos ? std::string_view() : s.substr(exponentAt + 1);
    size_t point = mantissa.find('.');
    std::string_view whole = mantissa.substr(0, point);
    std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : mantissa.substr(point + 1);

    std::string digits;
    if (!integerDigits(whole, digits)) return false;
    for (char c : fraction)
        if (!isDigit(c)) return false;
    if (digits.empty() && fraction.empty()) return false;
    std::string plain = digits.empty() ? std::string("0") : digits;
    if (!fraction.empty()) plain += "." + std::string(fraction);
    if (exponentAt != std::string_view::npos) {
        std::string_view exponentDigits = exponent;
        if (!exponentDigits.empty() &&
            (exponentDigits.front() == '+' || exponentDigits.front() == '-'))
            exponentDigits.remove_prefix(1);
        if (exponentDigits.empty()) return false;
        for (char c : exponentDigits)
            if (!isDigit(c)) return false;
        plain += "e" + std::string(exponent);
    }
    double number = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), number);
    if (error != std::errc() || end != plain.data() + plain.size()) return false;
    if (percent) number /= 100;
    *value = negative ? -number : number;
    return true;
}
