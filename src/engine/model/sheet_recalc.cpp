#include <algorithm>
#include <cmath>

#include "engine/model/clock.h"
#include "engine/model/sheet.h"

// Recalculation by dependency. Every formula lists what it reads; the sheet
// keeps the reverse (who reads a cell, who reads a range), so a change marks
// only its dependents dirty. Dirty cells are computed on demand: reading a
// dirty cell computes it first, so the order follows the dependencies. A read
// of a cell that is still being computed closes a cycle.
namespace engine {

namespace {
constexpr int kMaxDepth = 400;  // deeper chains are resumed from a fresh stack
}

class Sheet::Evaluator : public EvalContext {
  public:
    explicit Evaluator(Sheet& sheet) : sheet_(sheet), now_(nowSerial()) {}

    Value cellValue(int row, int col) override {
        Cell* c = sheet_.findCell(row, col);
        if (!c) return Value();
        return valueOf(c, row, col);
    }

    Value valueOf(Cell* c, int row, int col) {
        if (!c->isFormula()) return c->value_;
        if (c->flags_ & Cell::kComputing) {
            markCycle(c);
            return sheet_.settings_.calc.iterate ? c->value_ : Value::error(ErrorCode::Circular);
        }
        if (c->flags_ & Cell::kDirty) {
            if (int(stack_.size()) >= kMaxDepth) {
                if (!deferred_) deferredKey_ = keyOf(row, col);
                deferred_ = true;
                return Value();
            }
            compute(*c, row, col);
        }
        return c->value_;
    }

    void forEachInRange(const RangeRef& range, RangeVisitor& visitor) override {
        int lastRow = std::min<int>(range.last.row, int(sheet_.rows_.size()));
        for (int r = range.first.row; r <= lastRow; ++r) {
            auto& cells = sheet_.rows_[size_t(r - 1)].cells;
            auto it = std::lower_bound(cells.begin(), cells.end(), int(range.first.col),
                                       [](const Cell& c, int v) { return c.col() < v; });
            for (; it != cells.end() && it->col() <= range.last.col; ++it) {
                if (it->isBlank()) continue;
                int col = it->col();
                if (!it->isFormula()) {
                    if (!visitor.visit(r, col, it->value_)) return;
                    continue;
                }
                Value v = valueOf(&*it, r, col);
                if (deferred_) return;
                if (!v.isEmpty() && !visitor.visit(r, col, v)) return;
            }
        }
    }

    double now() override { return now_; }

    // Computes one dirty formula cell (and, on demand, what it reads).
    void compute(Cell& c, int row, int col) {
        bool wasCircular = c.flags_ & Cell::kCircular;
        c.flags_ &= uint8_t(~Cell::kCircular);
        c.flags_ |= Cell::kComputing;
        stack_.push_back(&c);
        Value result = c.formula_->evaluate(row, col, *this);
        stack_.pop_back();
        c.flags_ &= uint8_t(~Cell::kComputing);
        ++sheet_.evaluations_;
        bool circular = c.flags_ & Cell::kCircular;
        if (deferred_) {
            // Left dirty; computed again once the deep part is done.
            c.flags_ &= uint8_t(~Cell::kCircular);
            if (wasCircular) c.flags_ |= Cell::kCircular;
            return;
        }
        c.flags_ &= uint8_t(~Cell::kDirty);
        if (circular) {
            if (!sheet_.settings_.calc.iterate) result = Value::number(0);
            cyclic_.push_back(keyOf(row, col));
        } else if (result.isError() && result.asError() == ErrorCode::Circular) {
            // Reads a cycle without being part of it: shows the cycle's value.
            result = Value::number(0);
        }
        c.value_ = std::move(result);
        sheet_.circularCount_ += int(circular) - int(wasCircular);
    }

    // Computes `key` if still dirty; deep chains are resumed until done.
    void computeTop(Key key) {
        std::vector<Key> work{key};
        while (!work.empty()) {
            Key k = work.back();
            Cell* c = sheet_.findCell(rowOf(k), colOf(k));
            if (!c || !c->isFormula() || !(c->flags_ & Cell::kDirty)) {
                work.pop_back();
                continue;
            }
            deferred_ = false;
            compute(*c, rowOf(k), colOf(k));
            if (!deferred_) {
                work.pop_back();
                continue;
            }
            deferred_ = false;
            if (std::find(work.begin(), work.end(), deferredKey_) == work.end()) {
                work.push_back(deferredKey_);
                continue;
            }
            // A cycle longer than the stack: every cell waiting here is on it.
            for (Key w : work) {
                Cell* cell = sheet_.findCell(rowOf(w), colOf(w));
                if (!(cell->flags_ & Cell::kDirty)) continue;
                if (!(cell->flags_ & Cell::kCircular)) ++sheet_.circularCount_;
                cell->flags_ = uint8_t((cell->flags_ | Cell::kCircular) & ~Cell::kDirty);
                if (!sheet_.settings_.calc.iterate) cell->value_ = Value::number(0);
                cyclic_.push_back(w);
            }
            work.clear();
        }
    }

    const std::vector<Key>& cyclic() const { return cyclic_; }

  private:
    void markCycle(Cell* target) {
        for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
            (*it)->flags_ |= Cell::kCircular;
            if (*it == target) break;
        }
    }

    Sheet& sheet_;
    double now_;
    std::vector<Cell*> stack_;
    bool deferred_ = false;
    Key deferredKey_ = 0;
    std::vector<Key> cyclic_;
};

// ---- dependencies -----------------------------------------------------

void Sheet::linkFormula(int row, int col, const Formula& formula) {
    Key self = keyOf(row, col);
    for (const RangeRef& ref : formula.references()) {
        if (ref.isSingleCell()) {
            auto& deps = cellDependents_[keyOf(ref.first.row, ref.first.col)];
            if (std::find(deps.begin(), deps.end(), self) == deps.end()) deps.push_back(self);
        } else {
            rangeDependents_.push_back({ref, self});
            rangeIndexStale_ = true;
        }
    }
}

void Sheet::unlinkFormula(int row, int col) {
    Cell* c = findCell(row, col);
    if (!c || !c->formula_) return;
    Key self = keyOf(row, col);
    bool ranges = false;
    for (const RangeRef& ref : c->formula_->references()) {
        if (!ref.isSingleCell()) {
            ranges = true;
            continue;
        }
        auto found = cellDependents_.find(keyOf(ref.first.row, ref.first.col));
        if (found == cellDependents_.end()) continue;
        auto& deps = found->second;
        deps.erase(std::remove(deps.begin(), deps.end(), self), deps.end());
        if (deps.empty()) cellDependents_.erase(found);
    }
    if (ranges) {
        std::erase_if(rangeDependents_,
                      [self](const RangeDependent& d) { return d.dependent == self; });
        rangeIndexStale_ = true;
    }
}

void Sheet::rebuildDependencies() {
    cellDependents_.clear();
    rangeDependents_.clear();
    rangeIndexStale_ = true;
    volatile_.clear();
    circularCount_ = 0;
    for (size_t r = 0; r < rows_.size(); ++r) {
        for (Cell& c : rows_[r].cells) {
            if (!c.formula_) continue;
            linkFormula(int(r + 1), c.col(), *c.formula_);
            if (c.flags_ & Cell::kVolatile) volatile_.push_back(keyOf(int(r + 1), c.col()));
            if (c.flags_ & Cell::kCircular) ++circularCount_;
        }
    }
}

void Sheet::indexRangeDependents() {
    for (auto& list : rangesByCol_) list.clear();
    for (size_t i = 0; i < rangeDependents_.size(); ++i) {
        const RangeRef& r = rangeDependents_[i].range;
        for (int c = r.first.col; c <= r.last.col; ++c)
            rangesByCol_[size_t(c - 1)].push_back(uint32_t(i));
    }
    rangeIndexStale_ = false;
}

void Sheet::markDependentsDirty(int row, int col) {
    if (rangeIndexStale_) indexRangeDependents();
    std::vector<Key> pending{keyOf(row, col)};
    while (!pending.empty()) {
        Key k = pending.back();
        pending.pop_back();
        int r = rowOf(k), c = colOf(k);
        auto visit = [&](Key dep) {
            Cell* cell = findCell(rowOf(dep), colOf(dep));
            if (!cell || !cell->isFormula() || (cell->flags_ & Cell::kDirty)) return;
            cell->flags_ |= Cell::kDirty;
            dirty_.push_back(dep);
            pending.push_back(dep);
        };
        auto found = cellDependents_.find(k);
        if (found != cellDependents_.end()) {
            for (Key dep : found->second) visit(dep);
        }
        for (uint32_t i : rangesByCol_[size_t(c - 1)]) {
            const RangeDependent& d = rangeDependents_[i];
            if (d.range.contains(r, c)) visit(d.dependent);
        }
    }
}

// ---- computing --------------------------------------------------------

void Sheet::afterChange(int row, int col) {
    if (holds_ > 0) {
        heldChanges_ = true;
        return;
    }
    markDependentsDirty(row, col);
    if (settings_.calc.autoRecalc) {
        computeDirty();
        return;
    }
    // Manual recalculation still computes the formula just entered.
    Cell* c = findCell(row, col);
    if (c && c->isFormula() && (c->flags_ & Cell::kDirty)) {
        Evaluator evaluator(*this);
        evaluator.computeTop(keyOf(row, col));
    }
}

void Sheet::computeDirty() {
    std::vector<Key> work;
    work.swap(dirty_);
    // Volatile formulas change with the clock: every computation redoes them.
    std::erase_if(volatile_, [this](Key k) {
        Cell* c = findCell(rowOf(k), colOf(k));
        return !c || !(c->flags_ & Cell::kVolatile);
    });
    std::sort(volatile_.begin(), volatile_.end());
    volatile_.erase(std::unique(volatile_.begin(), volatile_.end()), volatile_.end());
    for (Key k : volatile_) {
        Cell* c = findCell(rowOf(k), colOf(k));
        if (!(c->flags_ & Cell::kDirty)) {
            c->flags_ |= Cell::kDirty;
            work.push_back(k);
        }
        size_t before = dirty_.size();
        markDependentsDirty(rowOf(k), colOf(k));
        work.insert(work.end(), dirty_.begin() + long(before), dirty_.end());
        dirty_.resize(before);
    }
    if (work.empty()) return;
    std::sort(work.begin(), work.end());
    work.erase(std::unique(work.begin(), work.end()), work.end());
    Evaluator evaluator(*this);
    for (Key k : work) evaluator.computeTop(k);

    if (!settings_.calc.iterate || evaluator.cyclic().empty()) return;
    // Iteration: recompute the cycles' cells until no value moves more than
    // the limit, or the count runs out.
    std::vector<Key> cyclic = evaluator.cyclic();
    std::sort(cyclic.begin(), cyclic.end());
    cyclic.erase(std::unique(cyclic.begin(), cyclic.end()), cyclic.end());
    for (int pass = 1; pass < settings_.calc.maxIterations; ++pass) {
        double change = 0;
        for (Key k : cyclic) {
            Cell* c = findCell(rowOf(k), colOf(k));
            double before = c->value_.asNumber();
            c->flags_ |= Cell::kDirty;
            Evaluator step(*this);
            step.computeTop(k);
            change = std::max(change, std::fabs(c->value_.asNumber() - before));
        }
        if (change < settings_.calc.maxChange) break;
    }
    // Cells that read the cycles follow its final values.
    for (Key k : cyclic) markDependentsDirty(rowOf(k), colOf(k));
    std::vector<Key> rest;
    rest.swap(dirty_);
    for (Key k : rest) {
        if (std::binary_search(cyclic.begin(), cyclic.end(), k)) {
            findCell(rowOf(k), colOf(k))->flags_ &= uint8_t(~Cell::kDirty);
            continue;
        }
        evaluator.computeTop(k);
    }
}

void Sheet::recalc() {
    if (holds_ > 0) return;
    computeDirty();
}

void Sheet::recalcAll() {
    dirty_.clear();
    for (size_t r = 0; r < rows_.size(); ++r) {
        for (Cell& c : rows_[r].cells) {
            if (!c.isFormula()) continue;
            c.flags_ |= Cell::kDirty;
            dirty_.push_back(keyOf(int(r + 1), c.col()));
        }
    }
    if (holds_ > 0) {
        heldChanges_ = true;
        return;
    }
    computeDirty();
}

void Sheet::holdRecalc() {
    if (holds_++ == 0) heldYear_ = currentYear();
}

void Sheet::releaseRecalc() {
    if (holds_ == 0 || --holds_ > 0) return;
    if (!heldChanges_) return;
    heldChanges_ = false;
    recalcAll();
}

}  // namespace engine
