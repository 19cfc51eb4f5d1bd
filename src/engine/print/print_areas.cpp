#include "engine/print/print_areas.h"

namespace engine::print {

namespace {
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}
}  // namespace

std::optional<std::vector<RangeRef>> parsePrintAreas(std::string_view text) {
    std::vector<RangeRef> areas;
    if (trimmed(text).empty()) return areas;
    while (true) {
        size_t comma = text.find(',');
        std::optional<RangeRef> range = parseRangeRef(trimmed(text.substr(0, comma)));
        if (!range) return std::nullopt;
        areas.push_back(*range);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return areas;
}

}  // namespace engine::print
