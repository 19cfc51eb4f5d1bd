#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/formula/fn_support.h"

namespace engine {

namespace {

struct Stats : NumberSink {
    double sum = 0;
    double count = 0;
    double min = std::numeric_limits<double>::infinity();
    double max = -std::numeric_limits<double>::infinity();
    void add(double n) override {
        sum = approxAdd(sum, n);
        ++count;
        if (n < min) min = n;
        if (n > max) max = n;
    }
};

Value fnCount(Args& a) {
    Stats s;
    collectNumbers(a, 0, s, true);
    return Value::number(s.count);
}

Value fnCountA(Args& a) {
    struct Counter : RangeVisitor {
        double n = 0;
        bool visit(int, int, const Value&) override {
            ++n;
            return true;
        }
    } counter;
    for (int i = 0; i < a.size(); ++i) {
        const Operand& op = a.operand(i);
        if (a.isGrid(i))
            a.grid(i).forEach(counter);
        else if (op.kind == Operand::Kind::Scalar && !op.value.isEmpty())
            ++counter.n;
    }
    return Value::number(counter.n);
}

Value fnCountBlank(Args& a) {
    if (!a.isReference(0)) return Value::error(ErrorCode::Value);
    Criterion blank(Value::text(""));
    double n = 0;
    forEachMatch(a.state(), a.operand(0).range, blank, [&](int, int) { ++n; });
    return Value::number(n);
}

Value fnCountIf(Args& a) {
    if (!a.isReference(0)) return Value::error(ErrorCode::Value);
    Value critValue = a.scalar(1);
    if (critValue.isError()) return critValue;
    Criterion crit(critValue);
    double n = 0;
    forEachMatch(a.state(), a.operand(0).range, crit, [&](int, int) { ++n; });
    return Value::number(n);
}

Value fnAverage(Args& a) {
    Stats s;
    Value err = collectNumbers(a, 0, s);
    if (err.isError()) return err;
    if (s.count == 0) return Value::error(ErrorCode::Div0);
    return Value::number(s.sum / s.count);
}

Value fnMedian(Args& a) {
    NumberList all;
    Value err = collectNumbers(a, 0, all);
    if (err.isError()) return err;
    std::vector<double>& v = all.values;
    if (v.empty()) return Value::error(ErrorCode::Num);
    std::sort(v.begin(), v.end());
    size_t mid = v.size() / 2;
    return Value::number(v.size() % 2 ? v[mid] : (v[mid - 1] + v[mid]) / 2);
}

Value fnMin(Args& a) {
    Stats s;
    Value err = collectNumbers(a, 0, s);
    if (err.isError()) return err;
    return Value::number(s.count == 0 ? 0 : s.min);
}

Value fnMax(Args& a) {
    Stats s;
    Value err = collectNumbers(a, 0, s);
    if (err.isError()) return err;
    return Value::number(s.count == 0 ? 0 : s.max);
}

// AVERAGEA, MAXA, MINA: like their plain twins, but in ranges and arrays a
// text counts as 0 and a logical value as 1 or 0.
Value collectAll(Args& a, NumberSink& sink) {
    struct Every : RangeVisitor {
        NumberSink& sink;
        Value error;
        explicit Every(NumberSink& s) : sink(s) {}
        bool visit(int, int, const Value& v) override {
            if (v.isError()) {
                error = v;
                return false;
            }
            sink.add(v.isNumber() ? v.asNumber() : v.isBoolean() && v.asBoolean() ? 1 : 0);
            return true;
        }
    };
    for (int i = 0; i < a.size(); ++i) {
        if (a.isGrid(i)) {
            Every every(sink);
            a.grid(i).forEach(every);
            if (every.error.isError()) return every.error;
            continue;
        }
        Value err = collectNumbers(a, i, sink, false, 1);
        if (err.isError()) return err;
    }
    return Value();
}

Value fnAverageA(Args& a) {
    Stats s;
    Value err = collectAll(a, s);
    if (err.isError()) return err;
    if (s.count == 0) return Value::error(ErrorCode::Div0);
    return Value::number(s.sum / s.count);
}

Value fnMinA(Args& a) {
    Stats s;
    Value err = collectAll(a, s);
    if (err.isError()) return err;
    return Value::number(s.count == 0 ? 0 : s.min);
}

Value fnMaxA(Args& a) {
    Stats s;
    Value err = collectAll(a, s);
    if (err.isError()) return err;
    return Value::number(s.count == 0 ? 0 : s.max);
}

// clang-format off
const FunctionInfo kStatistical[] = {
    {"COUNT", fnCount, 1, kAnyArgs, FunctionKind::Aggregate},
    {"COUNTA", fnCountA, 1, kAnyArgs, FunctionKind::Aggregate},
    {"COUNTBLANK", fnCountBlank, 1, 1, FunctionKind::Aggregate},
    {"COUNTIF", fnCountIf, 2, 2},
    {"AVERAGE", fnAverage, 1, kAnyArgs, FunctionKind::Aggregate},
    {"MEDIAN", fnMedian, 1, kAnyArgs, FunctionKind::Aggregate},
    {"MIN", fnMin, 1, kAnyArgs, FunctionKind::Aggregate},
    {"MAX", fnMax, 1, kAnyArgs, FunctionKind::Aggregate},
    {"AVERAGEA", fnAverageA, 1, kAnyArgs, FunctionKind::Aggregate},
    {"MINA", fnMinA, 1, kAnyArgs, FunctionKind::Aggregate},
    {"MAXA", fnMaxA, 1, kAnyArgs, FunctionKind::Aggregate},
};
// clang-format on

}  // namespace

std::span<const FunctionInfo> statisticalFunctions() {
    return kStatistical;
}

}  // namespace engine
