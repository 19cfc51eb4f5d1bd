#include "engine/model/cell_dependents.h"

#include <utility>

namespace engine {

DependentList* CellDependents::find(Key cell) {
    if (slots_.empty()) return nullptr;
    for (size_t i = home(cell);; i = (i + 1) & mask_) {
        if (slots_[i].key == cell) return &slots_[i].list;
        if (slots_[i].key == 0) return nullptr;
    }
}

DependentList& CellDependents::listFor(Key cell) {
    if ((count_ + 1) * 4 > slots_.size() * 3) grow();
    size_t i = home(cell);
    while (slots_[i].key != cell && slots_[i].key != 0) i = (i + 1) & mask_;
    if (slots_[i].key == 0) {
        slots_[i].key = cell;
        ++count_;
    }
    return slots_[i].list;
}

void CellDependents::erase(Key cell) {
    if (slots_.empty()) return;
    size_t i = home(cell);
    while (slots_[i].key != cell) {
        if (slots_[i].key == 0) return;
        i = (i + 1) & mask_;
    }
    // Moves back each later entry of the run whose home does not lie after
    // the hole, so that every entry stays reachable from its home.
    for (size_t j = (i + 1) & mask_; slots_[j].key != 0; j = (j + 1) & mask_) {
        size_t h = home(slots_[j].key);
        bool stays = i <= j ? (i < h && h <= j) : (i < h || h <= j);
        if (stays) continue;
        slots_[i] = std::move(slots_[j]);
        i = j;
    }
    slots_[i] = Slot();
    --count_;
}

void CellDependents::clear() {
    slots_.clear();
    slots_.shrink_to_fit();
    mask_ = 0;
    shift_ = 0;
    count_ = 0;
}

size_t CellDependents::heapBytes() const {
    size_t bytes = slots_.capacity() * sizeof(Slot);
    for (const Slot& s : slots_) bytes += s.list.heapBytes();
    return bytes;
}

void CellDependents::grow() {
    std::vector<Slot> old;
    old.swap(slots_);
    size_t size = old.empty() ? 64 : old.size() * 2;
    unsigned bits = 0;
    while ((size_t(1) << bits) < size) ++bits;
    slots_.resize(size);
    mask_ = size - 1;
    shift_ = 32 - bits;
    for (Slot& s : old) {
        if (s.key == 0) continue;
        size_t i = home(s.key);
        while (slots_[i].key != 0) i = (i + 1) & mask_;
        slots_[i] = std::move(s);
    }
}

}  // namespace engine
