#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Manual page breaks of one axis. A break at n starts a new page with row (or
// column) n, so n lies in 2..max; breaks are kept sorted and unique.
namespace engine {

class PageBreaks {
  public:
    // False when n is out of range (n < 2 or n > max) or the list is full.
    bool add(int n, int max);
    // True when a break at n was removed.
    bool remove(int n);
    bool has(int n) const;
    // The first break after `start`, 0 when there is none.
    int next(int start) const;
    void clear() { breaks_.clear(); }
    const std::vector<int16_t>& all() const { return breaks_; }
    // Keeps breaks in step with inserted (count > 0) or removed (count < 0)
    // rows or columns at `at`; breaks inside a removed block go.
    void shift(int at, int count, int max);
    static constexpr size_t kMaxBreaks = 1024;
    bool operator==(const PageBreaks&) const = default;

  private:
    std::vector<int16_t> breaks_;
};

}  // namespace engine
