#pragma once

#include <forward_list>
#include <vector>

#include "engine/formula/cell_ref.h"
#include "engine/formula/formula.h"
#include "engine/formula/value.h"

namespace engine {

// One entry of the evaluation stack: a value, a reference (kept as such
// until a function or operator decides how to read it), an array constant
// or an omitted argument.
struct Operand {
    enum class Kind : uint8_t { Scalar, Reference, Array, Missing };
    Kind kind = Kind::Scalar;
    Value value;
    RangeRef range;
    const Value* items = nullptr;  // Array: rows x cols values, row by row
    int rows = 0;
    int cols = 0;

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
    static Operand array(const Value* items, int rows, int cols) {
        Operand o;
        o.kind = Kind::Array;
        o.items = items;
        o.rows = rows;
        o.cols = cols;
        return o;
    }
    static Operand missing() {
        Operand o;
        o.kind = Kind::Missing;
        return o;
    }

    // The same made in an entry of the evaluation stack, dropping what it
    // held; fields its kind does not use are left as they are.
    void setScalar(Value v) {
        kind = Kind::Scalar;
        value = std::move(v);
    }
    void setReference(const RangeRef& r) {
        kind = Kind::Reference;
        value = Value();
        range = r;
    }
    void setArray(const Value* arrayItems, int arrayRows, int arrayCols) {
        kind = Kind::Array;
        value = Value();
        items = arrayItems;
        rows = arrayRows;
        cols = arrayCols;
    }
    void setMissing() {
        kind = Kind::Missing;
        value = Value();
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
    // the cell of a range in the formula's row or column, else #VALUE!; the
    // first item of an array constant. Missing gives Value().
    Value scalar(const Operand& operand);
    // The same without a copy where the operand holds it: the result is the
    // operand's value, an array item or `held`, set here.
    const Value& scalar(const Operand& operand, Value& held);
    // Visits the non-empty cells of a range; notes a cycle.
    void forEach(const RangeRef& range, RangeVisitor& visitor);
    // Room for `count` values computed element by element, kept until the
    // evaluation ends (an array operand points at it).
    Value* newArray(size_t count) { return arrays_.emplace_front(count).data(); }

  private:
    EvalContext& context_;
    int row_;
    int col_;
    bool hitCycle_ = false;
    std::forward_list<std::vector<Value>> arrays_;
};

// A block of values a function reads as a whole: the cells of a reference
// or the items of an array constant. Offsets are 0-based.
class Grid {
  public:
    Grid(EvalState& state, const Operand& operand) : state_(state), operand_(operand) {}
    int rows() const { return isArray() ? operand_.rows : operand_.range.rows(); }
    int cols() const { return isArray() ? operand_.cols : operand_.range.cols(); }
    bool isArray() const { return operand_.kind == Operand::Kind::Array; }
    Value at(int dRow, int dCol) const {
        if (isArray()) return operand_.items[dRow * operand_.cols + dCol];
        return state_.cell(operand_.range.first.row + dRow, operand_.range.first.col + dCol);
    }
    // Visits the non-empty values, row by row; the visitor gets sheet
    // coordinates for a reference, 1-based offsets for an array.
    void forEach(RangeVisitor& visitor) const {
        if (!isArray()) return state_.forEach(operand_.range, visitor);
        for (int r = 0; r < operand_.rows; ++r)
            for (int c = 0; c < operand_.cols; ++c) {
                const Value& v = operand_.items[r * operand_.cols + c];
                if (!v.isEmpty() && !visitor.visit(r + 1, c + 1, v)) return;
            }
    }

  private:
    EvalState& state_;
    const Operand& operand_;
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
    // A reference or an array constant: a block of values read as a whole.
    bool isGrid(int i) const {
        return isReference(i) || (i < argc_ && argv_[i].kind == Operand::Kind::Array);
    }
    Grid grid(int i) { return Grid(state_, argv_[i]); }
    // The argument as one scalar (see EvalState::scalar); Value() when absent.
    Value scalar(int i) { return i < argc_ ? state_.scalar(argv_[i]) : Value(); }

    // Makes the call's result a reference (OFFSET, INDIRECT); the value the
    // function returns is then ignored.
    void returnReference(const RangeRef& range) {
        resultRange_ = range;
        returnsReference_ = true;
    }
    bool returnsReference() const { return returnsReference_; }
    const RangeRef& resultRange() const { return resultRange_; }

  private:
    EvalState& state_;
    Operand* argv_;
    int argc_;
    RangeRef resultRange_;
    bool returnsReference_ = false;
};

}  // namespace engine
