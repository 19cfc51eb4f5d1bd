#include "engine/formula/formula.h"

#include "engine/formula/token.h"

namespace engine {

void EvalContext::forEachInRange(const RangeRef& range, RangeVisitor& visitor) {
    for (int row = range.first.row; row <= range.last.row; ++row) {
        for (int col = range.first.col; col <= range.last.col; ++col) {
            Value value = cellValue(row, col);
            if (!value.isEmpty() && !visitor.visit(row, col, value)) return;
        }
    }
}

Formula::Formula() = default;
Formula::Formula(const Formula&) = default;
Formula::Formula(Formula&&) noexcept = default;
Formula& Formula::operator=(const Formula&) = default;
Formula& Formula::operator=(Formula&&) noexcept = default;
Formula::~Formula() = default;

}  // namespace engine
