#pragma once

#include "engine/formula/cell_ref.h"
#include "engine/formula/formula.h"
#include "engine/formula/value.h"

namespace engine {

// One entry of the evaluation stack: a value, a reference (kept as such
// until a function or operator decides how to read it) or an omitted argument.
struct Operand {
    enum class Kind : uint8_t { Scalar, Reference, Missing };
    Kind kind = Kind::Scalar;
    Value value;
    RangeRef range;

    static Operand scalar(Value v) {
        Operand o;
        o.value = std::move(v);
        return o;
    }
    static Operand reference(const RangeRef& r) {
        Operand o;
        o.kind = Kind::Reference;
        o.range = r;
        return o;
    }
    static Operand missing() {
        Operand o;
        o.kind = Kind::Missing;
        return o;
    }
};

// The state of one evaluation: where the formula sits and what it reads.
class EvalState {
  public:
    EvalState(EvalContext& context, int row, int col) : context_(context), row_(row), col_(col) {}

    int row() const { return row_; }
    int col() const { return col_; }
    EvalContext& context() { return context_; }
    bool hitCycle() const { return hitCycle_; }

    // A cell's value; notes a cycle.
    Value cell(int row, int col);
    // The value an operand stands for as one scalar: a single cell's value,
    // the cell of a range in the formula's row or column, else #VALUE!.
    // Missing gives Value().
    Value scalar(const Operand& operand);
    // Visits the non-empty cells of a range; notes a cycle.
    void forEach(const RangeRef& range, RangeVisitor& visitor);

  private:
    EvalContext& context_;
    int row_;
    int col_;
    bool hitCycle_ = false;
};

// The arguments of one function call.
class Args {
  public:
    Args(EvalState& state, Operand* argv, int argc) : state_(state), argv_(argv), argc_(argc) {}

    int size() const { return argc_; }
    EvalState& state() { return state_; }
    const Operand& operand(int i) const { return argv_[i]; }
    bool has(int i) const { return i < argc_ && argv_[i].kind != Operand::Kind::Missing; }
    bool isReference(int i) const { return i < argc_ && argv_[i].kind == Operand::Kind::Reference; }
    // The argument as one scalar (see EvalState::scalar); Value() when absent.
    Value scalar(int i) { return i < argc_ ? state_.scalar(argv_[i]) : Value(); }

  private:
    EvalState& state_;
    Operand* argv_;
    int argc_;
};

}  // namespace engine
