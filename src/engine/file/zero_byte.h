#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A zero byte is no part of any text a sheet holds: a file holding one is no
// sheet file. Gives "line N: a zero byte; the file is not text" for the first
// one, nothing when there is none.
std::optional<std::string> zeroByteProblem(std::string_view bytes);

}  // namespace engine
