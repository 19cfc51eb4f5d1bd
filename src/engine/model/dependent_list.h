#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

// The formulas that read one cell, each once, in the order they were added.
// Most cells are read by one formula: that one is kept in place, without an
// allocation; a second moves them all to the heap.
class DependentList {
  public:
    using Key = uint32_t;

    const Key* begin() const { return spilled() ? more_.data() : &one_; }
    const Key* end() const {
        return spilled() ? more_.data() + more_.size() : &one_ + (hasOne_ ? 1 : 0);
    }
    bool empty() const { return begin() == end(); }

    // Adds `key` unless it is there already.
    void add(Key key) {
        if (std::find(begin(), end(), key) != end()) return;
        if (spilled()) {
            more_.push_back(key);
        } else if (hasOne_) {
            more_ = {one_, key};
            hasOne_ = false;
        } else {
            one_ = key;
            hasOne_ = true;
        }
    }
    // Removes `key`; the others keep their order.
    void remove(Key key) {
        if (spilled()) {
            more_.erase(std::remove(more_.begin(), more_.end(), key), more_.end());
        } else if (hasOne_ && one_ == key) {
            hasOne_ = false;
        }
    }

    size_t heapBytes() const { return more_.capacity() * sizeof(Key); }

  private:
    bool spilled() const { return !more_.empty(); }

    Key one_ = 0;
    bool hasOne_ = false;
    std::vector<Key> more_;  // every key once there were two
};

}  // namespace engine
