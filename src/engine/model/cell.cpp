/*
 * Copies a cell with a Formula object of its own, and rebuilds a formula's entry by printing it.
 */
#include "engine/model/cell.h"

namespace engine {

Cell::Cell(const Cell& other)
    : entry_(other.entry_),
      value_(other.value_),
      formula_(other.formula_ ? std::make_unique<Formula>(*other.formula_) : nullptr),
      style_(other.style_),
      col_(other.col_),
      kind_(other.kind_),
      flags_(other.flags_) {}

Cell& Cell::operator=(const Cell& other) {
    // The copy is finished before the move, so an exception leaves this cell unchanged.
    if (this != &other) *this = Cell(other);
    return *this;
}

std::string Cell::entry() const {
    if (kind_ == Kind::Formula) return "=" + formula_->print();
    return std::string(typedEntry());
}

}  // namespace engine
