/*
 * Stores each distinct style once and hands out its index as the id. The hash narrows the search
 * in index_, and Style's own equality decides whether two styles match.
 */
#include "engine/model/style.h"

#include <functional>

namespace engine {

namespace {

void mix(size_t& h, size_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
}

void mixLine(size_t& h, const BorderLine& line) {
    mix(h, size_t(line.style));
    mix(h, line.color);
}

}  // namespace

size_t StyleTable::Hash::operator()(const Style& s) const {
    size_t h = std::hash<std::string>()(s.font.face);
    mix(h, std::hash<double>()(s.font.size));
    // Each flag has its own bit, so swapping two flags changes the value mixed in.
    mix(h, (s.font.bold << 0) | (s.font.italic << 1) | (s.font.underline << 2) |
               (s.font.strikeOut << 3) | (s.font.outline << 4) | (s.font.shadow << 5) |
               (s.shaded << 6) | (s.wrap << 7) | (s.locked << 8) | (s.hidden << 9));
    mix(h, s.font.color);
    mixLine(h, s.borders.left);
    mixLine(h, s.borders.top);
    mixLine(h, s.borders.right);
    mixLine(h, s.borders.bottom);
    mix(h, s.background);
    // HAlign's values, up to 4, fit below bit 4, where vAlign starts: Right with Top gives 3 | 32
    // = 35.
    mix(h, size_t(s.hAlign) | (size_t(s.vAlign) << 4));
    mix(h, std::hash<std::string>()(s.numberFormat));
    return h;
}

StyleTable::StyleTable() {
    // Must come first, so that the default style gets id 0, which is kDefaultStyle.
    intern(Style{});
}

StyleId StyleTable::intern(const Style& style) {
    auto found = index_.find(style);
    if (found != index_.end()) return found->second;
    StyleId id = StyleId(styles_.size());
    styles_.push_back(style);
    index_.emplace(style, id);
    return id;
}

}  // namespace engine
