/*
 * Decides and tests for worksheet formulas: branching, combining truth values, catching errors and
 * asking what type a value has. IF and IFERROR read a branch after their first argument has
 * settled which one is needed. AND and OR share logicalFold, which runs all arguments through one
 * Fold object, so its result and its record of having seen a logical value carry over from one
 * argument to the next. The type tests answer about an error instead of passing it on.
 */
#include "engine/formula/fn_support.h"

namespace engine {

namespace {

Value fnIf(Args& a) {
    bool cond;
    Value err;
    if (!booleanArg(a, 0, cond, err, false)) return err;
    if (cond) return a.has(1) ? a.scalar(1) : Value::number(0);
    // Leaving out the third argument gives FALSE, while giving it with nothing in it reaches the
    // line below and gives 0.
    if (a.size() < 3) return Value::boolean(false);
    return a.has(2) ? a.scalar(2) : Value::number(0);
}

// AND / OR: booleans and numbers of references count, their text is
// skipped; direct arguments must be logical. No logical value at all is #VALUE!.
Value logicalFold(Args& a, bool isAnd) {
    struct Fold : RangeVisitor {
        bool isAnd;
        bool any = false;
        bool result;
        Value error;
        // The result starts at the value that changes nothing: true for AND, false for OR.
        explicit Fold(bool andMode) : isAnd(andMode), result(andMode) {}
        void take(bool b) {
            any = true;
            result = isAnd ? (result && b) : (result || b);
        }
        // An error is kept for the caller, which looks at it after the walk. Text and empty cells
        // leave both any and result untouched.
        bool visit(int, int, const Value& v) override {
            if (v.isError()) {
                error = v;
                return false;
            }
            if (v.isBoolean())
                take(v.asBoolean());
            else if (v.isNumber())
                take(v.asNumber() != 0);
            return true;
        }
    } fold(isAnd);
    // A settled result does not end the loop, so in AND an error after a FALSE is still returned.
    for (int i = 0; i < a.size(); ++i) {
        const Operand& op = a.operand(i);
        if (op.kind == Operand::Kind::Missing) continue;
        if (op.kind == Operand::Kind::Reference) {
            a.state().forEach(op.range, fold);
            if (fold.error.isError()) return fold.error;
            continue;
        }
        // A direct argument that toBoolean cannot convert ends the call with its error, unlike
        // text in a reference.
        Value b = toBoolean(op.value);
        if (b.isError()) return b;
        fold.take(b.asBoolean());
    }
    // Reached with any still false when, for example, the references hold nothing but text.
    if (!fold.any) return Value::error(ErrorCode::Value);
    return Value::boolean(fold.result);
}

Value fnAnd(Args& a) {
    return logicalFold(a, true);
}
Value fnOr(Args& a) {
    return logicalFold(a, false);
}

Value fnNot(Args& a) {
    bool b;
    Value err;
    if (!booleanArg(a, 0, b, err, false)) return err;
    return Value::boolean(!b);
}

Value fnTrue(Args&) {
    return Value::boolean(true);
}
Value fnFalse(Args&) {
    return Value::boolean(false);
}
Value fnNa(Args&) {
    return Value::error(ErrorCode::NA);
}

Value fnIfError(Args& a) {
    Value v = a.scalar(0);
    // The fallback is returned as it is, so an error in it shows.
    if (v.isError()) return a.scalar(1);
    return v;
}

Value fnIsBlank(Args& a) {
    return Value::boolean(a.scalar(0).isEmpty());
}
Value fnIsNumber(Args& a) {
    return Value::boolean(a.scalar(0).isNumber());
}
Value fnIsText(Args& a) {
    return Value::boolean(a.scalar(0).isText());
}
// True for everything but text, so also for empty cells and errors.
Value fnIsNonText(Args& a) {
    return Value::boolean(!a.scalar(0).isText());
}
Value fnIsLogical(Args& a) {
    return Value::boolean(a.scalar(0).isBoolean());
}
Value fnIsError(Args& a) {
    return Value::boolean(a.scalar(0).isError());
}
// ISERR leaves out #N/A and ISNA accepts nothing else, so together they cover what ISERROR does.
Value fnIsErr(Args& a) {
    Value v = a.scalar(0);
    return Value::boolean(v.isError() && v.asError() != ErrorCode::NA);
}
Value fnIsNa(Args& a) {
    Value v = a.scalar(0);
    return Value::boolean(v.isError() && v.asError() == ErrorCode::NA);
}

const FunctionInfo kLogical[] = {
    {"IF", fnIf, 2, 3},
    {"AND", fnAnd, 1, kAnyArgs},
    {"OR", fnOr, 1, kAnyArgs},
    {"NOT", fnNot, 1, 1},
    {"TRUE", fnTrue, 0, 0},
    {"FALSE", fnFalse, 0, 0},
    {"NA", fnNa, 0, 0},
    {"IFERROR", fnIfError, 2, 2},
    {"ISBLANK", fnIsBlank, 1, 1},
    {"ISNUMBER", fnIsNumber, 1, 1},
    {"ISTEXT", fnIsText, 1, 1},
    {"ISNONTEXT", fnIsNonText, 1, 1},
    {"ISLOGICAL", fnIsLogical, 1, 1},
    {"ISERROR", fnIsError, 1, 1},
    {"ISERR", fnIsErr, 1, 1},
    {"ISNA", fnIsNa, 1, 1},
};

}  // namespace

std::span<const FunctionInfo> logicalFunctions() {
    return kLogical;
}

}  // namespace engine
