#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <new>
#include <vector>

#include "engine/formula/array_operators.h"
#include "engine/formula/coerce.h"
#include "engine/formula/formula.h"
#include "engine/formula/functions.h"
#include "engine/formula/operand.h"
#include "engine/formula/token.h"

namespace engine {

size_t SharedCallHash::operator()(const SharedCall& call) const {
    size_t h = std::hash<int>()(call.function);
    for (const RangeRef& r : call.ranges) {
        uint64_t corners = (uint64_t(uint16_t(r.first.row)) << 48) |
                           (uint64_t(uint16_t(r.first.col)) << 32) |
                           (uint64_t(uint16_t(r.last.row)) << 16) | uint64_t(uint16_t(r.last.col));
        h = h * 1000003u ^ std::hash<uint64_t>()(corners);
    }
    return h;
}

Value EvalState::cell(int row, int col) {
    Value v = context_.cellValue(row, col);
    if (v.isError() && v.asError() == ErrorCode::Circular) hitCycle_ = true;
    return v;
}

Value EvalState::scalar(const Operand& operand) {
    switch (operand.kind) {
        case Operand::Kind::Scalar:
            return operand.value;
        case Operand::Kind::Missing:
            return Value();
        case Operand::Kind::Array:
            return operand.items[0];
        case Operand::Kind::Reference:
            break;
    }
    const RangeRef& r = operand.range;
    if (r.isSingleCell()) return cell(r.first.row, r.first.col);
    if (r.first.col == r.last.col && row_ >= r.first.row && row_ <= r.last.row)
        return cell(row_, r.first.col);
    if (r.first.row == r.last.row && col_ >= r.first.col && col_ <= r.last.col)
        return cell(r.first.row, col_);
    return Value::error(ErrorCode::Value);
}

const Value& EvalState::scalar(const Operand& operand, Value& held) {
    if (operand.kind == Operand::Kind::Scalar) return operand.value;
    if (operand.kind == Operand::Kind::Array) return operand.items[0];
    held = scalar(operand);
    return held;
}

namespace {
class CycleWatch : public RangeVisitor {
  public:
    CycleWatch(RangeVisitor& inner, bool& hit) : inner_(inner), hit_(hit) {}
    bool visit(int row, int col, const Value& value) override {
        if (value.isError() && value.asError() == ErrorCode::Circular) hit_ = true;
        return inner_.visit(row, col, value);
    }

  private:
    RangeVisitor& inner_;
    bool& hit_;
};
}  // namespace

void EvalState::forEach(const RangeRef& range, RangeVisitor& visitor) {
    CycleWatch watch(visitor, hitCycle_);
    context_.forEachInRange(range, watch);
}

namespace {

Value arithmetic(Op op, const Value& a0, const Value& b0) {
    double x, y;
    if (a0.isNumber() && b0.isNumber()) {
        x = a0.asNumber();
        y = b0.asNumber();
    } else {
        if (a0.isError()) return a0;
        if (b0.isError()) return b0;
        Value a = toNumber(a0);
        if (a.isError()) return a;
        Value b = toNumber(b0);
        if (b.isError()) return b;
        x = a.asNumber();
        y = b.asNumber();
    }
    switch (op) {
        case Op::Add:
            return numberResult(approxAdd(x, y));
        case Op::Subtract:
            return numberResult(approxAdd(x, -y));
        case Op::Multiply:
            return numberResult(x * y);
        case Op::Divide:
            if (y == 0) return Value::error(ErrorCode::Div0);
            return numberResult(x / y);
        case Op::Power:
            if (x == 0 && y == 0) return Value::error(ErrorCode::Num);
            if (x == 0 && y < 0) return Value::error(ErrorCode::Div0);
            if (x < 0 && y != std::floor(y)) return Value::error(ErrorCode::Num);
            return numberResult(std::pow(x, y));
        default:
            return Value::error(ErrorCode::Value);
    }
}

Value comparison(Op op, const Value& a, const Value& b) {
    if (a.isError()) return a;
    if (b.isError()) return b;
    int c = compareValues(a, b);
    switch (op) {
        case Op::Equal:
            return Value::boolean(c == 0);
        case Op::NotEqual:
            return Value::boolean(c != 0);
        case Op::Less:
            return Value::boolean(c < 0);
        case Op::LessEqual:
            return Value::boolean(c <= 0);
        case Op::Greater:
            return Value::boolean(c > 0);
        case Op::GreaterEqual:
            return Value::boolean(c >= 0);
        default:
            return Value::error(ErrorCode::Value);
    }
}

Value concat(const Value& a0, const Value& b0) {
    if (a0.isError()) return a0;
    if (b0.isError()) return b0;
    Value a = toText(a0), b = toText(b0);
    if (a.asText().size() + b.asText().size() > kMaxTextLength)
        return Value::error(ErrorCode::Value);
    return Value::text(a.asText() + b.asText());
}

Value binary(Op op, const Value& a, const Value& b) {
    switch (op) {
        case Op::Concat:
            return concat(a, b);
        case Op::Equal:
        case Op::NotEqual:
        case Op::Less:
        case Op::LessEqual:
        case Op::Greater:
        case Op::GreaterEqual:
            return comparison(op, a, b);
        default:
            return arithmetic(op, a, b);
    }
}

Value unary(Op op, const Value& a) {
    Value v = toNumber(a);
    if (v.isError()) return v;
    return numberResult(op == Op::Negate ? -v.asNumber() : v.asNumber() / 100);
}

// Whether an operand holds more than one value (a range or an array), and
// its shape.
bool isBlock(const Operand& o, int& rows, int& cols) {
    if (o.kind == Operand::Kind::Reference) {
        rows = o.range.rows();
        cols = o.range.cols();
    } else if (o.kind == Operand::Kind::Array) {
        rows = o.rows;
        cols = o.cols;
    } else {
        return false;
    }
    return rows * cols > 1;
}

// An operator applied element by element, inside an argument computed as an
// array: blocks of one shape pair up place by place, a single value goes
// with every element, blocks of different shapes give #VALUE!.
Operand elementwise(EvalState& state, Op op, const Operand* sides, int count) {
    int rows[2] = {1, 1}, cols[2] = {1, 1};
    bool block[2] = {false, false};
    int outRows = 1, outCols = 1;
    for (int i = 0; i < count; ++i) {
        block[i] = isBlock(sides[i], rows[i], cols[i]);
        if (!block[i]) continue;
        if (outRows * outCols > 1 && (rows[i] != outRows || cols[i] != outCols))
            return Operand::scalar(Value::error(ErrorCode::Value));
        outRows = rows[i];
        outCols = cols[i];
    }
    Value single[2];
    for (int i = 0; i < count; ++i)
        if (!block[i]) single[i] = state.scalar(sides[i]);
    if (!block[0] && !block[1]) {
        return Operand::scalar(count == 1 ? unary(op, single[0])
                                          : binary(op, single[0], single[1]));
    }
    Value* out = state.newArray(static_cast<size_t>(outRows) * outCols);
    for (int r = 0; r < outRows; ++r) {
        for (int c = 0; c < outCols; ++c) {
            Value v[2];
            for (int i = 0; i < count; ++i)
                v[i] = block[i] ? Grid(state, sides[i]).at(r, c) : single[i];
            out[r * outCols + c] = count == 1 ? unary(op, v[0]) : binary(op, v[0], v[1]);
        }
    }
    return Operand::array(out, outRows, outCols);
}

RangeRef rangeOf(const Token& t) {
    return {{t.ref.row1, t.ref.col1, false, false}, {t.ref.row2, t.ref.col2, false, false}};
}

Operand resultOf(Args& args, Value result) {
    if (args.returnsReference()) return Operand::reference(args.resultRange());
    if (result.isNumber()) result = numberResult(result.asNumber());
    return Operand::scalar(std::move(result));
}

// A function's result; an aggregate over ranges is shared through the context,
// so that every formula making the same call reuses one computation.
Operand call(int function, EvalState& state, Operand* argv, int argc) {
    const FunctionInfo& info = functionInfo(function);
    SharedCall shared{function, {}};
    bool sharable = info.kind == FunctionKind::Aggregate && argc > 0;
    for (int i = 0; sharable && i < argc; ++i) {
        sharable = argv[i].kind == Operand::Kind::Reference;
        if (sharable) shared.ranges.push_back(argv[i].range);
    }
    sharable = sharable && std::any_of(shared.ranges.begin(), shared.ranges.end(),
                                       [](const RangeRef& r) { return !r.isSingleCell(); });
    Args args(state, argv, argc);
    if (!sharable) return resultOf(args, info.impl(args));
    if (const Value* known = state.context().sharedResult(shared)) return Operand::scalar(*known);
    Value result = info.impl(args);
    state.context().shareResult(shared, result);
    return resultOf(args, std::move(result));
}

// What an evaluation sets up for: how deep the stack goes, and whether a
// function takes arrays (operators in its arguments may then go element by
// element).
struct CodeShape {
    int depth = 0;
    bool arrayCalls = false;
};

CodeShape shapeOf(const std::vector<Token>& code) {
    CodeShape shape;
    int depth = 0;
    for (const Token& t : code) {
        switch (t.op) {
            case Op::Paren:
            case Op::Negate:
            case Op::UnaryPlus:
            case Op::Percent:
                break;
            case Op::Call:
                if (functionInfo(t.index).arrayArguments) shape.arrayCalls = true;
                depth += 1 - t.flags;
                break;
            case Op::CallUnknown:
                depth += 1 - t.flags;
                break;
            case Op::Number:
            case Op::Text:
            case Op::Boolean:
            case Op::Error:
            case Op::Ref:
            case Op::Range:
            case Op::RefError:
            case Op::Missing:
            case Op::Array:
                ++depth;
                break;
            default:
                --depth;
                break;
        }
        if (depth > shape.depth) shape.depth = depth;
    }
    return shape;
}

// The evaluation stack: as many operands as the formula needs at most, made
// in place when they are few, else on the heap.
class OperandStack {
  public:
    explicit OperandStack(int depth) : size_(std::max(depth, 1)) {
        if (size_ > kInline) {
            heap_.resize(static_cast<size_t>(size_));
            data_ = heap_.data();
            return;
        }
        for (int i = 0; i < size_; ++i) new (inline_ + i * sizeof(Operand)) Operand();
        data_ = std::launder(reinterpret_cast<Operand*>(inline_));
    }
    ~OperandStack() {
        if (heap_.empty()) std::destroy_n(data_, size_);
    }
    OperandStack(const OperandStack&) = delete;
    OperandStack& operator=(const OperandStack&) = delete;

    Operand* data() { return data_; }

  private:
    static constexpr int kInline = 8;
    int size_;
    Operand* data_;
    std::vector<Operand> heap_;
    alignas(Operand) unsigned char inline_[kInline * sizeof(Operand)];
};

}  // namespace

Value Formula::evaluate(int row, int col, EvalContext& context) const {
    if (code_.empty()) return Value::error(ErrorCode::Value);
    const CodeShape shape = shapeOf(code_);
    OperandStack operands(shape.depth);
    Operand* stack = operands.data();
    int top = 0;  // number of operands on the stack
    EvalState state(context, row, col);
    const std::vector<uint8_t> byElement =
        shape.arrayCalls ? arrayOperators(code_) : std::vector<uint8_t>();

    for (size_t step = 0; step < code_.size(); ++step) {
        const Token& t = code_[step];
        if (!byElement.empty() && byElement[step]) {
            if (t.op == Op::Negate || t.op == Op::Percent) {
                stack[top - 1] = elementwise(state, t.op, stack + top - 1, 1);
                continue;
            }
            if (t.op >= Op::Add && t.op <= Op::GreaterEqual) {
                Operand r = elementwise(state, t.op, stack + top - 2, 2);
                --top;
                stack[top - 1] = std::move(r);
                continue;
            }
        }
        switch (t.op) {
            case Op::Number:
                stack[top++].setScalar(Value::number(t.number));
                break;
            case Op::Text:
                stack[top++].setScalar(texts_[t.index]);
                break;
            case Op::Boolean:
                stack[top++].setScalar(Value::boolean(t.boolean));
                break;
            case Op::Error:
                stack[top++].setScalar(Value::error(t.error));
                break;
            case Op::RefError:
                stack[top++].setScalar(Value::error(ErrorCode::Ref));
                break;
            case Op::Ref:
            case Op::Range:
                stack[top++].setReference(rangeOf(t));
                break;
            case Op::Missing:
                stack[top++].setMissing();
                break;
            case Op::Array:
                stack[top++].setArray(&texts_[t.index], t.ref.row1, t.ref.col1);
                break;
            case Op::Paren:
                break;
            case Op::UnaryPlus:
                break;
            case Op::Negate:
            case Op::Percent: {
                Value held;
                stack[top - 1].setScalar(unary(t.op, state.scalar(stack[top - 1], held)));
                break;
            }
            case Op::Call: {
                int argc = t.flags;
                Operand* argv = stack + top - argc;
                Operand result = call(t.index, state, argv, argc);
                top -= argc;
                stack[top++] = std::move(result);
                break;
            }
            case Op::CallUnknown:
                top -= t.flags;
                stack[top++].setScalar(Value::error(ErrorCode::Name));
                break;
            default: {
                Value heldA, heldB;
                const Value& b = state.scalar(stack[top - 1], heldB);
                const Value& a = state.scalar(stack[top - 2], heldA);
                Value result = binary(t.op, a, b);
                --top;
                stack[top - 1].setScalar(std::move(result));
                break;
            }
        }
    }
    Operand& last = stack[top - 1];
    Value result = last.kind == Operand::Kind::Scalar ? std::move(last.value) : state.scalar(last);
    if (state.hitCycle()) return Value::error(ErrorCode::Circular);
    if (result.isEmpty()) return Value::number(0);
    return result;
}

}  // namespace engine
