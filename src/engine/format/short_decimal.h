#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Digits with a point or none ("129.95", "35083"), no sign: the value that
// std::from_chars reads, found at once when the digits (15 at most) and the
// power of ten are exact in a double, so that one rounded division gives
// it. Nothing for any other text; the caller then reads it the long way.
inline std::optional<double> readShortDecimal(std::string_view text) {
    constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                  1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (text.empty() || text.size() > 16) return std::nullopt;
    long long digits = 0;
    int count = 0;
    size_t point = std::string_view::npos;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digits = digits * 10 + (c - '0');
            ++count;
        } else if (c == '.' && point == std::string_view::npos && i > 0 && i + 1 < text.size()) {
            point = i;
        } else {
            return std::nullopt;
        }
    }
    if (count > 15) return std::nullopt;
    const size_t decimals = point == std::string_view::npos ? 0 : text.size() - point - 1;
    return double(digits) / kPowers[decimals];
}

}  // namespace engine
