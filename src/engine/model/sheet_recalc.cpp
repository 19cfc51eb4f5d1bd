#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/model/clock.h"
#include "engine/model/recalc_watch.h"
#include "engine/model/sheet.h"

// Recalculation by dependency. Every formula lists what it reads; the sheet
// keeps the reverse (who reads a cell, who reads a range), so a change marks
// only its dependents dirty. Dirty cells are computed on an explicit stack,
// so chains of any length need no deeper call stack: a formula that reads a
// dirty cell is put back, the cell is computed first and the formula is
// evaluated again. The cells on the stack that are waiting for what they read
// are the path of the computation; a read of one of them closes a circle.
namespace engine {

namespace {

// The installing thread's alone: sheets read on other threads (read ahead)
// are recalculated to the end without showing or polling anything.
thread_local RecalcWatch* installedWatch = nullptr;
constexpr uint64_t kWatchEvery = 64;  // formulas computed between questions to the watch
// Dirty cells of a range put on the stack by one evaluation, at most: enough
// to compute a range in few rounds, few enough that ranges reading ranges
// (running totals entered in reverse) keep the stack small.
constexpr size_t kGatherAtMost = 32;

// The watch's view of one recalculation, from its beginning to its end.
class Watching {
  public:
    Watching() : watch_(installedWatch) {
        if (watch_) watch_->begin();
    }
    ~Watching() {
        if (watch_) watch_->end();
    }
    Watching(const Watching&) = delete;
    Watching& operator=(const Watching&) = delete;
    RecalcWatch* watch() const { return watch_; }

  private:
    RecalcWatch* watch_;
};

}  // namespace

void setRecalcWatch(RecalcWatch* watch) {
    installedWatch = watch;
}

class Sheet::Evaluator : public EvalContext {
  public:
    explicit Evaluator(Sheet& sheet, RecalcWatch* watch = nullptr) : sheet_(sheet), watch_(watch) {
        stack_.swap(spareStack());  // empty if another evaluator holds it
    }
    ~Evaluator() override {
        stack_.clear();
        if (stack_.capacity() > spareStack().capacity()) stack_.swap(spareStack());
    }
    Evaluator(const Evaluator&) = delete;
    Evaluator& operator=(const Evaluator&) = delete;

    Value cellValue(int row, int col) override {
        Cell* c = sheet_.findCell(row, col);
        if (!c) return Value();
        return read(*c, row, col, !waiting_);
    }

    void forEachInRange(const RangeRef& range, RangeVisitor& visitor) override {
        // Every dirty cell of the range is needed: many are gathered at once.
        bool gather = !waiting_;
        int lastRow = std::min<int>(range.last.row, int(sheet_.rows_.size()));
        for (int r = range.first.row; r <= lastRow; ++r) {
            auto& cells = sheet_.rows_[size_t(r - 1)].cells;
            auto it = std::lower_bound(cells.begin(), cells.end(), int(range.first.col),
                                       [](const Cell& c, int v) { return c.col() < v; });
            for (; it != cells.end() && it->col() <= range.last.col; ++it) {
                if (it->isBlank()) continue;
                Value v = read(*it, r, it->col(), gather);
                if (!v.isEmpty() && !visitor.visit(r, it->col(), v)) return;
            }
        }
    }

    // Read once, when a formula first asks: most computations never do.
    double now() override {
        if (!now_) now_ = nowSerial();
        return *now_;
    }

    const Value* sharedResult(const SharedCall& call) override {
        auto found = shared_.find(call);
        if (found != shared_.end()) return &found->second;
        unsettledAtLookup_ = unsettled_;
        return nullptr;
    }

    void shareResult(const SharedCall& call, const Value& result) override {
        // Only a result from settled values holds for the rest of the pass.
        if (unsettled_ == unsettledAtLookup_) shared_.emplace(call, result);
    }

    // Computes the cell if it is a dirty formula, and first what it reads.
    void computeTop(Key key) {
        int row = rowOf(key), col = colOf(key);
        Cell* c = sheet_.findCell(row, col);
        if (!c || !c->isFormula() || !(c->flags_ & Cell::kDirty)) return;
        stack_.push_back({c, row, col});
        while (!stack_.empty() && !stopped_) {
            if (!(stack_.back().cell->flags_ & Cell::kDirty)) {
                stack_.pop_back();  // computed meanwhile by another path
                continue;
            }
            attempt(stack_.size() - 1);
        }
        if (stopped_) abandonStack();
    }

    // One pass of iteration: the cycles' cells computed again in the order
    // they read each other, the cell that closes a circle giving its last
    // value. Returns how far the values moved.
    double iterate(const std::vector<Key>& cyclic) {
        shared_.clear();  // every pass changes values
        cyclic_.clear();
        std::vector<double> before;
        before.reserve(cyclic.size());
        for (Key k : cyclic) {
            Cell* c = sheet_.findCell(rowOf(k), colOf(k));
            before.push_back(c->value_.asNumber());
            c->flags_ |= Cell::kDirty;
        }
        for (Key k : cyclic) {
            computeTop(k);
            if (stopped_) break;
        }
        double change = 0;
        for (size_t i = 0; i < cyclic.size(); ++i) {
            const Cell* c = sheet_.findCell(rowOf(cyclic[i]), colOf(cyclic[i]));
            change = std::max(change, std::fabs(c->value_.asNumber() - before[i]));
        }
        return change;
    }

    // The watch said stop; cells not computed are still dirty.
    bool stopped() const { return stopped_; }
    // Asks the watch, as computing a formula does now and then.
    bool proceed() {
        if (watch_ && !stopped_ && !watch_->proceed()) stopped_ = true;
        return !stopped_;
    }

    const std::vector<Key>& cyclic() const { return cyclic_; }

  private:
    struct Frame {
        Cell* cell;
        int row;
        int col;
        bool begun = false;        // evaluated, waiting for what it read
        bool wasCircular = false;  // before this computation
    };

    // A cell's value for the formula being evaluated. A dirty formula cell is
    // noted as needed (when `gather`) and reads as empty; the evaluation is
    // then only a trial, and further reads say nothing about circles.
    Value read(Cell& c, int row, int col, bool gather) {
        if (!c.isFormula()) return c.value_;
        if (c.flags_ & Cell::kComputing) {
            ++unsettled_;
            if (!gather) return Value();
            markCycle(&c);
            return sheet_.settings_.calc.iterate ? c.value_ : Value::error(ErrorCode::Circular);
        }
        if (c.flags_ & Cell::kDirty) {
            ++unsettled_;
            if (gather && needed_.size() < kGatherAtMost) needed_.push_back({&c, row, col});
            waiting_ = true;
            return Value();
        }
        return c.value_;
    }

    // Evaluates the formula of stack_[index] (the top); keeps the result, or
    // puts what it needs on the stack above it.
    void attempt(size_t index) {
        Frame& frame = stack_[index];
        Cell& c = *frame.cell;
        if (!frame.begun) {
            frame.begun = true;
            frame.wasCircular = c.flags_ & Cell::kCircular;
            c.flags_ = uint8_t((c.flags_ & ~Cell::kCircular) | Cell::kComputing);
        }
        waiting_ = false;
        needed_.clear();
        Value result = c.formula_->evaluate(frame.row, frame.col, *this);
        ++sheet_.evaluations_;
        if (!needed_.empty()) {
            // The first read is computed first, as the formula asked for it.
            stack_.insert(stack_.end(), needed_.rbegin(), needed_.rend());
            return;
        }
        c.flags_ &= uint8_t(~(Cell::kComputing | Cell::kDirty));
        bool circular = c.flags_ & Cell::kCircular;
        if (circular) {
            if (!sheet_.settings_.calc.iterate) result = Value::number(0);
            cyclic_.push_back(keyOf(frame.row, frame.col));
        } else if (result.isError() && result.asError() == ErrorCode::Circular) {
            // Reads a cycle without being part of it: shows the cycle's value.
            result = Value::number(0);
        }
        c.value_ = std::move(result);
        sheet_.circularCount_ += int(circular) - int(frame.wasCircular);
        stack_.pop_back();
        if (++computed_ % kWatchEvery == 0) proceed();
    }

    // Leaves the cells on the stack as they were: dirty, with their values.
    void abandonStack() {
        for (Frame& frame : stack_) {
            if (!frame.begun) continue;
            Cell& c = *frame.cell;
            c.flags_ &= uint8_t(~(Cell::kComputing | Cell::kCircular));
            if (frame.wasCircular) c.flags_ |= Cell::kCircular;
        }
        stack_.clear();
    }

    // The cells waiting on the path from `target` to the top close a circle.
    void markCycle(Cell* target) {
        for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
            if (!(it->cell->flags_ & Cell::kComputing)) continue;  // not yet begun
            it->cell->flags_ |= Cell::kCircular;
            if (it->cell == target) break;
        }
    }

    // Room for a stack kept from one evaluator to the next on this thread:
    // most computations are of one formula just entered.
    static std::vector<Frame>& spareStack() {
        thread_local std::vector<Frame> spare;
        return spare;
    }

    Sheet& sheet_;
    RecalcWatch* watch_;
    std::optional<double> now_;
    std::vector<Frame> stack_;
    std::vector<Frame> needed_;  // dirty cells the formula being evaluated read
    bool waiting_ = false;       // the evaluation under way read a dirty cell
    uint64_t unsettled_ = 0;     // reads of cells not computed yet
    uint64_t unsettledAtLookup_ = 0;
    std::unordered_map<SharedCall, Value, SharedCallHash> shared_;
    std::vector<Key> cyclic_;
    uint64_t computed_ = 0;
    bool stopped_ = false;
};

// ---- dependencies -----------------------------------------------------

void Sheet::linkFormula(int row, int col, const Formula& formula) {
    Key self = keyOf(row, col);
    // One list for all the formulas linked on this thread, not one each.
    thread_local std::vector<RangeRef> refs;
    formula.references(refs);
    for (const RangeRef& ref : refs) {
        if (ref.isSingleCell()) {
            cellDependents_[keyOf(ref.first.row, ref.first.col)].add(self);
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
    thread_local std::vector<RangeRef> refs;
    c->formula_->references(refs);
    for (const RangeRef& ref : refs) {
        if (!ref.isSingleCell()) {
            ranges = true;
            continue;
        }
        auto found = cellDependents_.find(keyOf(ref.first.row, ref.first.col));
        if (found == cellDependents_.end()) continue;
        found->second.remove(self);
        if (found->second.empty()) cellDependents_.erase(found);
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
    // One list for every call on this thread (the walk calls nothing that
    // comes back here).
    thread_local std::vector<Key> pending;
    pending.assign(1, keyOf(row, col));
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
    // The list of cells to compute is taken whole; dirty_ gets the room of
    // the last one back, so that the next change does not allocate it again.
    std::vector<Key> work;
    work.swap(dirty_);
    dirty_.swap(spareDirty_);
    struct GiveBack {
        std::vector<Key>& work;
        std::vector<Key>& spare;
        ~GiveBack() {
            work.clear();
            if (work.capacity() > spare.capacity()) spare.swap(work);
        }
    } giveBack{work, spareDirty_};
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
    Watching watching;
    Evaluator evaluator(*this, watching.watch());
    for (Key k : work) {
        evaluator.computeTop(k);
        if (evaluator.stopped()) break;
    }
    if (evaluator.stopped()) {
        keepForNextTime(work, evaluator.cyclic());
        return;
    }
    if (!settings_.calc.iterate || evaluator.cyclic().empty()) return;

    // Iteration: recompute the cycles' cells until no value moves more than
    // the limit, or the count runs out.
    std::vector<Key> cyclic = evaluator.cyclic();
    std::sort(cyclic.begin(), cyclic.end());
    cyclic.erase(std::unique(cyclic.begin(), cyclic.end()), cyclic.end());
    for (int pass = 1; pass < settings_.calc.maxIterations; ++pass) {
        double change = evaluator.iterate(cyclic);
        if (evaluator.stopped() || !evaluator.proceed()) {
            keepForNextTime({}, cyclic);
            return;
        }
        if (change < settings_.calc.maxChange) break;
    }
    // Cells that read the cycles follow its final values.
    for (Key k : cyclic) markDependentsDirty(rowOf(k), colOf(k));
    std::vector<Key> rest;
    rest.swap(dirty_);
    for (Key k : rest) {
        if (std::binary_search(cyclic.begin(), cyclic.end(), k))
            findCell(rowOf(k), colOf(k))->flags_ &= uint8_t(~Cell::kDirty);
    }
    Evaluator followers(*this, watching.watch());
    for (Key k : rest) {
        followers.computeTop(k);
        if (followers.stopped()) break;
    }
    if (followers.stopped()) keepForNextTime(rest, {});
}

void Sheet::keepForNextTime(const std::vector<Key>& work, const std::vector<Key>& cyclic) {
    for (Key k : work) {
        Cell* c = findCell(rowOf(k), colOf(k));
        if (c && c->isFormula() && (c->flags_ & Cell::kDirty)) dirty_.push_back(k);
    }
    if (!settings_.calc.iterate) return;
    // Cycles found but not iterated are iterated next time, with their readers.
    for (Key k : cyclic) {
        findCell(rowOf(k), colOf(k))->flags_ |= Cell::kDirty;
        dirty_.push_back(k);
        markDependentsDirty(rowOf(k), colOf(k));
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
    heldEntries_.clear();
    if (!heldChanges_) return;
    heldChanges_ = false;
    recalcAll();
}

}  // namespace engine
