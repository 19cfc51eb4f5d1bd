#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/formula/cell_ref.h"

namespace engine::print {

// "a2:d3, b7:b52": ranges or single cells separated by commas, blanks
// allowed around each. Blank text gives no areas; any part that is not a
// range gives nullopt.
std::optional<std::vector<RangeRef>> parsePrintAreas(std::string_view text);

}  // namespace engine::print
