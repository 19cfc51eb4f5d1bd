#include <vector>

#include "engine/formula/fn_support.h"

namespace engine {

namespace {

// The range and criterion pairs of COUNTIFS, SUMIFS and AVERAGEIFS, from
// argument `first` on; every range has the shape of `shape`.
struct Conditions {
    std::vector<RangeRef> ranges;
    std::vector<Criterion> criteria;
};

Value readConditions(Args& a, int first, const RangeRef* shape, Conditions& out) {
    if ((a.size() - first) % 2 != 0) return Value::error(ErrorCode::Value);
    for (int i = first; i < a.size(); i += 2) {
        if (!a.isReference(i)) return Value::error(ErrorCode::Value);
        const RangeRef& r = a.operand(i).range;
        const RangeRef& s = shape ? *shape : out.ranges.empty() ? r : out.ranges.front();
        if (r.rows() != s.rows() || r.cols() != s.cols()) return Value::error(ErrorCode::Value);
        Value crit = a.scalar(i + 1);
        if (crit.isError()) return crit;
        out.ranges.push_back(r);
        out.criteria.emplace_back(crit);
    }
    return Value();
}

// Calls f(dRow, dCol) for each place where every criterion holds.
template <typename F>
void forEachPlace(EvalState& state, const Conditions& c, F&& f) {
    const RangeRef& lead = c.ranges.front();
    forEachMatch(state, lead, c.criteria.front(), [&](int r, int col) {
        int dr = r - lead.first.row, dc = col - lead.first.col;
        for (size_t i = 1; i < c.ranges.size(); ++i) {
            const RangeRef& other = c.ranges[i];
            if (!c.criteria[i].matches(state.cell(other.first.row + dr, other.first.col + dc)))
                return;
        }
        f(dr, dc);
    });
}

// Adds the numbers of `values` at the places picked; the first error is kept.
struct Totals {
    double sum = 0;
    double count = 0;
    Value error;
    void add(const Value& v) {
        if (v.isNumber()) {
            sum = approxAdd(sum, v.asNumber());
            ++count;
        } else if (v.isError() && !error.isError()) {
            error = v;
        }
    }
};

Value fnCountIfs(Args& a) {
    Conditions c;
    Value err = readConditions(a, 0, nullptr, c);
    if (err.isError()) return err;
    double n = 0;
    forEachPlace(a.state(), c, [&](int, int) { ++n; });
    return Value::number(n);
}

// SUMIFS and AVERAGEIFS: values first, then range and criterion pairs.
Value totalsIfs(Args& a, Totals& t) {
    if (!a.isReference(0)) return Value::error(ErrorCode::Value);
    RangeRef values = a.operand(0).range;
    Conditions c;
    Value err = readConditions(a, 1, &values, c);
    if (err.isError()) return err;
    EvalState& state = a.state();
    forEachPlace(state, c, [&](int dr, int dc) {
        t.add(state.cell(values.first.row + dr, values.first.col + dc));
    });
    return t.error;
}

Value fnSumIfs(Args& a) {
    Totals t;
    Value err = totalsIfs(a, t);
    return err.isError() ? err : Value::number(t.sum);
}

Value fnAverageIfs(Args& a) {
    Totals t;
    Value err = totalsIfs(a, t);
    if (err.isError()) return err;
    if (t.count == 0) return Value::error(ErrorCode::Div0);
    return Value::number(t.sum / t.count);
}

// SUMIF and AVERAGEIF(range, criterion, [values]): the numbers of `values`
// whose partners in `range` meet the criterion; `values` takes the shape of
// `range` from its top-left cell, and is `range` itself when left out.
Value totalsIf(Args& a, Totals& t) {
    if (!a.isReference(0)) return Value::error(ErrorCode::Value);
    Value critValue = a.scalar(1);
    if (critValue.isError()) return critValue;
    Criterion crit(critValue);
    RangeRef range = a.operand(0).range;
    RangeRef values = range;
    if (a.has(2)) {
        if (!a.isReference(2)) return Value::error(ErrorCode::Value);
        values = a.operand(2).range;
    }
    int dr = values.first.row - range.first.row;
    int dc = values.first.col - range.first.col;
    EvalState& state = a.state();
    forEachMatch(state, range, crit, [&](int r, int c) {
        if (r + dr > kMaxRows || c + dc > kMaxCols || t.error.isError()) return;
        t.add(state.cell(r + dr, c + dc));
    });
    return t.error;
}

Value fnSumIf(Args& a) {
    Totals t;
    Value err = totalsIf(a, t);
    return err.isError() ? err : Value::number(t.sum);
}

Value fnAverageIf(Args& a) {
    Totals t;
    Value err = totalsIf(a, t);
    if (err.isError()) return err;
    if (t.count == 0) return Value::error(ErrorCode::Div0);
    return Value::number(t.sum / t.count);
}

// clang-format off
const FunctionInfo kConditional[] = {
    {"SUMIF", fnSumIf, 2, 3},
    {"COUNTIFS", fnCountIfs, 2, kAnyArgs},
    {"SUMIFS", fnSumIfs, 3, kAnyArgs},
    {"AVERAGEIF", fnAverageIf, 2, 3},
    {"AVERAGEIFS", fnAverageIfs, 3, kAnyArgs},
};
// clang-format on

}  // namespace

std::span<const FunctionInfo> conditionalFunctions() {
    return kConditional;
}

}  // namespace engine
