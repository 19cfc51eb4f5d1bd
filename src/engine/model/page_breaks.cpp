#include "engine/model/page_breaks.h"

#include <algorithm>

namespace engine {

bool PageBreaks::add(int n, int max) {
    if (n < 2 || n > max) return false;
    auto at = std::lower_bound(breaks_.begin(), breaks_.end(), n);
    if (at != breaks_.end() && *at == n) return true;
    if (breaks_.size() >= kMaxBreaks) return false;
    breaks_.insert(at, int16_t(n));
    return true;
}

bool PageBreaks::remove(int n) {
    auto at = std::lower_bound(breaks_.begin(), breaks_.end(), n);
    if (at == breaks_.end() || *at != n) return false;
    breaks_.erase(at);
    return true;
}

bool PageBreaks::has(int n) const {
    return std::binary_search(breaks_.begin(), breaks_.end(), n);
}

int PageBreaks::next(int start) const {
    auto at = std::upper_bound(breaks_.begin(), breaks_.end(), start);
    return at == breaks_.end() ? 0 : *at;
}

void PageBreaks::shift(int at, int count, int max) {
    std::vector<int16_t> moved;
    moved.reserve(breaks_.size());
    for (int16_t b : breaks_) {
        int n = b;
        if (count > 0) {
            if (n >= at) n += count;
        } else if (n >= at) {
            if (n < at - count) continue;  // inside the removed block
            n += count;
        }
        if (n >= 2 && n <= max && (moved.empty() || moved.back() != n)) moved.push_back(int16_t(n));
    }
    breaks_ = std::move(moved);
}

}  // namespace engine
