#pragma once

#include <cstring>
#include <string>

// Helpers for texts kept in fixed buffers (limits count the terminator).
namespace platform::detail {

// Characters a buffer of `limit` bytes keeps (limit 0: unlimited).
inline std::size_t roomOf(unsigned limit, std::size_t unlimited) {
    return limit == 0 ? unlimited : (limit > 0 ? limit - 1 : 0);
}

inline std::string cutTo(const std::string& text, unsigned limit) {
    if (limit == 0) return text;
    return text.substr(0, limit - 1);
}

// Copies at most size - 1 characters and a terminator; returns the length copied.
inline int copyOut(const std::string& text, char* buffer, int size) {
    if (!buffer || size <= 0) return 0;
    std::size_t n = text.size() < static_cast<std::size_t>(size - 1) ? text.size() : static_cast<std::size_t>(size - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

// The text of a buffer up to its terminator or its size.
inline std::string copyIn(const char* buffer, int size) {
    if (!buffer || size <= 0) return {};
    std::size_t n = 0;
    while (n < static_cast<std::size_t>(size) && buffer[n] != '\0') ++n;
    return std::string(buffer, n);
}

}  // namespace platform::detail
