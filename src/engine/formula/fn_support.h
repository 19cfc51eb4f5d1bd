#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/format/date_serial.h"
#include "engine/formula/coerce.h"
#include "engine/formula/functions.h"

// Helpers shared by the function families.
namespace engine {

// Argument i as a number; an error value in `error` when it is not one.
// An argument left out gives `fallback`; one left empty (ROUND(2.5,)) gives 0.
inline bool numberArg(Args& args, int i, double& out, Value& error, double fallback = 0) {
    if (!args.has(i)) {
        out = i < args.size() ? 0 : fallback;
        return true;
    }
    Value v = toNumber(args.scalar(i));
    if (v.isError()) {
        error = v;
        return false;
    }
    out = v.asNumber();
    return true;
}

// Reads the numeric arguments in order; missing optional ones take `defaults`.
template <size_t N>
bool numbers(Args& args, double (&out)[N], Value& err, const double (&defaults)[N]) {
    for (size_t i = 0; i < N; ++i) {
        if (!numberArg(args, static_cast<int>(i), out[i], err, defaults[i])) return false;
    }
    return true;
}

// A function of one number: the number argument through F, #NUM! when the
// result is not finite.
template <double (*F)(double)>
Value unary(Args& args) {
    double x;
    Value err;
    if (!numberArg(args, 0, x, err)) return err;
    return numberResult(F(x));
}

// A whole-number argument cut toward zero and held within +-2^30, so that
// huge inputs stay out-of-range values instead of overflowing.
inline int wholeNumber(double n) {
    constexpr double kLimit = 1073741824.0;
    if (!(n > -kLimit)) return -static_cast<int>(kLimit);
    if (!(n < kLimit)) return static_cast<int>(kLimit);
    return static_cast<int>(std::trunc(n));
}

// The date of a serial argument; #NUM! for a serial outside the dates.
inline bool dateArg(Args& args, int i, CivilDate& out, Value& error) {
    double serial;
    if (!numberArg(args, i, serial, error)) return false;
    auto date = dateFromSerial(serial);
    if (!date) {
        error = Value::error(ErrorCode::Num);
        return false;
    }
    out = *date;
    return true;
}

// Argument i as text; an error value in `error` otherwise.
inline bool textArg(Args& args, int i, std::string& out, Value& error) {
    Value v = toText(args.scalar(i));
    if (v.isError()) {
        error = v;
        return false;
    }
    out = v.asText();
    return true;
}

// Argument i as a boolean; `fallback` when left out, FALSE when left empty
// (VLOOKUP(x,table,2,) looks for an equal value).
inline bool booleanArg(Args& args, int i, bool& out, Value& error, bool fallback) {
    if (!args.has(i)) {
        out = i < args.size() ? false : fallback;
        return true;
    }
    Value v = toBoolean(args.scalar(i));
    if (v.isError()) {
        error = v;
        return false;
    }
    out = v.asBoolean();
    return true;
}

// Receives the numbers of aggregate functions (SUM, AVERAGE, MIN ...).
class NumberSink {
  public:
    virtual void add(double n) = 0;

  protected:
    ~NumberSink() = default;
};

// Keeps the numbers fed to it, in order.
struct NumberList : NumberSink {
    std::vector<double> values;
    void add(double n) override { values.push_back(n); }
};

// Feeds the numbers of arguments from `first` on: numbers in references
// (text, booleans and empty cells skipped); direct arguments converted
// (TRUE 1, "3" 3, other text #VALUE!). The first error met is returned;
// Value() when there was none. With `skipErrors` (COUNT) errors and
// unconvertible direct arguments are skipped instead. `count` limits how
// many arguments are read (-1: all to the end).
Value collectNumbers(Args& args, int first, NumberSink& sink, bool skipErrors = false,
                     int count = -1);

// Half away from zero on `digits` decimals, with the digits a spreadsheet
// shows (ROUND(2.675, 2) = 2.68). mode: 0 nearest, 1 away from zero, -1 toward zero.
double roundDecimal(double x, int digits, int mode);
// The value on 15 significant digits, dropping the binary noise below what a
// spreadsheet shows (267.49999999999997 becomes 267.5).
double onFifteenDigits(double v);

// Wildcard match, whole text, ignoring case: * any run, ? one character,
// ~ takes the next character literally.
bool wildcardMatch(std::string_view pattern, std::string_view text);
bool hasWildcards(std::string_view pattern);

// A SUMIF/COUNTIF criterion.
class Criterion {
  public:
    explicit Criterion(const Value& criterion);
    bool matches(const Value& cell) const;

  private:
    enum class Cmp { Eq, Ne, Lt, Le, Gt, Ge };
    Cmp cmp_ = Cmp::Eq;
    Value operand_;  // number, text, boolean, error or empty
    bool wildcard_ = false;
};

// Visits the cells of a range that a criterion picks, blank ones included
// when the criterion matches blanks.
template <typename F>
void forEachMatch(EvalState& state, const RangeRef& range, const Criterion& crit, F&& f) {
    if (crit.matches(Value())) {
        for (int r = range.first.row; r <= range.last.row; ++r)
            for (int c = range.first.col; c <= range.last.col; ++c)
                if (crit.matches(state.cell(r, c))) f(r, c);
        return;
    }
    struct Visitor : RangeVisitor {
        const Criterion& crit;
        F& f;
        Visitor(const Criterion& c, F& fn) : crit(c), f(fn) {}
        bool visit(int r, int c, const Value& v) override {
            if (crit.matches(v)) f(r, c);
            return true;
        }
    } visitor(crit, f);
    state.forEach(range, visitor);
}

}  // namespace engine
