#include "engine/file/zero_byte.h"

#include <algorithm>

namespace engine {

std::optional<std::string> zeroByteProblem(std::string_view bytes) {
    size_t zero = bytes.find('\0');
    if (zero == std::string_view::npos) return std::nullopt;
    size_t line = 1 + size_t(std::count(bytes.begin(), bytes.begin() + long(zero), '\n'));
    return "line " + std::to_string(line) + ": a zero byte; the file is not text";
}

}  // namespace engine
