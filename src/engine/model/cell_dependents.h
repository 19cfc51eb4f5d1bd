#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/model/dependent_list.h"

namespace engine {

// Who reads each single cell: cell keys to their lists of dependents, in one
// open-addressed table (linear probing), so that a cell read by a formula
// costs no allocation of its own. Key 0 is no cell (rows start at 1).
class CellDependents {
  public:
    using Key = DependentList::Key;

    // The list of `cell`, or nullptr when nothing reads it.
    DependentList* find(Key cell);
    // The list of `cell`, made empty when it has none. Valid until the next
    // call that adds a cell.
    DependentList& listFor(Key cell);
    // Drops the list of `cell`, if any.
    void erase(Key cell);
    void clear();

    size_t size() const { return count_; }
    // Heap bytes held: the table and the lists' own.
    size_t heapBytes() const;

  private:
    struct Slot {
        Key key = 0;
        DependentList list;
    };
    size_t home(Key cell) const { return (cell * 0x9E3779B1u) >> shift_ & mask_; }
    void grow();

    std::vector<Slot> slots_;
    size_t mask_ = 0;
    unsigned shift_ = 0;
    size_t count_ = 0;
};

}  // namespace engine
