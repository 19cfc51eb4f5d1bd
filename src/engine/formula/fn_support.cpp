#include "engine/formula/fn_support.h"

#include <algorithm>

#include "engine/format/typed_entry.h"
#include "engine/formula/text_case.h"

namespace engine {

namespace {

class RangeNumbers : public RangeVisitor {
  public:
    RangeNumbers(NumberSink& sink, bool skipErrors) : sink_(sink), skipErrors_(skipErrors) {}
    bool visit(int, int, const Value& v) override {
        if (v.isNumber()) {
            sink_.add(v.asNumber());
        } else if (v.isError() && !skipErrors_) {
            error = v;
            return false;
        }
        return true;
    }
    Value error;

  private:
    NumberSink& sink_;
    bool skipErrors_;
};

}  // namespace

Value collectNumbers(Args& args, int first, NumberSink& sink, bool skipErrors, int count) {
    int end = count < 0 ? args.size() : std::min(args.size(), first + count);
    for (int i = first; i < end; ++i) {
        const Operand& op = args.operand(i);
        switch (op.kind) {
            case Operand::Kind::Missing:
                sink.add(0);
                break;
            case Operand::Kind::Reference:
            case Operand::Kind::Array: {
                RangeNumbers visitor(sink, skipErrors);
                args.grid(i).forEach(visitor);
                if (visitor.error.isError()) return visitor.error;
                break;
            }
            case Operand::Kind::Scalar: {
                const Value& v = op.value;
                if (v.isEmpty()) break;
                if (v.isError()) {
                    if (skipErrors) break;
                    return v;
                }
                Value n = toNumber(v);
                if (n.isError()) {
                    if (skipErrors) break;
                    return n;
                }
                sink.add(n.asNumber());
                break;
            }
        }
    }
    return Value();
}

namespace {

// 10^n, exact up to 10^22.
double powerOfTen(int n) {
    static const double exact[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (n >= 0 && n <= 22) return exact[n];
    return std::pow(10.0, n);
}

}  // namespace

double onFifteenDigits(double v) {
    if (v == 0 || !std::isfinite(v)) return v;
    int shift = 14 - static_cast<int>(std::floor(std::log10(std::fabs(v))));
    if (shift > 300 || shift < -300) return v;
    if (shift >= 0) {
        double scale = powerOfTen(shift);
        double r = std::round(v * scale) / scale;
        return std::isfinite(r) ? r : v;
    }
    double scale = powerOfTen(-shift);
    return std::round(v / scale) * scale;
}

double roundDecimal(double x, int digits, int mode) {
    if (x == 0 || !std::isfinite(x)) return x;
    if (digits > 308) return x;
    if (digits < -308) return 0;
    double scale = powerOfTen(digits >= 0 ? digits : -digits);
    double v = digits >= 0 ? x * scale : x / scale;
    if (!std::isfinite(v) || std::fabs(v) >= 4503599627370496.0) return x;  // 2^52: whole already
    v = onFifteenDigits(v);
    double r;
    if (mode == 0)
        r = std::round(v);
    else if (mode > 0)
        r = v < 0 ? std::floor(v) : std::ceil(v);
    else
        r = std::trunc(v);
    double result = digits >= 0 ? r / scale : r * scale;
    return result == 0 ? 0.0 : result;
}

bool hasWildcards(std::string_view p) {
    return p.find_first_of("*?~") != std::string_view::npos;
}

bool wildcardMatch(std::string_view p, std::string_view t) {
    // Iterative matching by characters, backtracking to the last '*'.
    size_t pi = 0, ti = 0, starP = std::string_view::npos, starT = 0;
    while (ti < t.size()) {
        if (pi < p.size() && p[pi] == '*') {
            starP = ++pi;
            starT = ti;
            continue;
        }
        if (pi < p.size()) {
            size_t pNext = pi, tNext = ti;
            bool literal = p[pi] == '~' && pi + 1 < p.size();
            if (literal) ++pNext;
            bool any = !literal && p[pi] == '?';
            char32_t pc = nextFoldedChar(p, pNext);
            char32_t tc = nextFoldedChar(t, tNext);
            if (any || pc == tc) {
                pi = pNext;
                ti = tNext;
                continue;
            }
        }
        if (starP == std::string_view::npos) return false;
        pi = starP;
        nextFoldedChar(t, starT);
        ti = starT;
    }
    while (pi < p.size() && p[pi] == '*') ++pi;
    return pi == p.size();
}

Criterion::Criterion(const Value& criterion) {
    if (!criterion.isText()) {
        operand_ = criterion.isEmpty() ? Value::text("") : criterion;
        return;
    }
    std::string_view s = criterion.asText();
    struct Prefix {
        const char* text;
        Cmp cmp;
    };
    static const Prefix prefixes[] = {{"<=", Cmp::Le}, {">=", Cmp::Ge}, {"<>", Cmp::Ne},
                                      {"<", Cmp::Lt},  {">", Cmp::Gt},  {"=", Cmp::Eq}};
    for (const Prefix& p : prefixes) {
        std::string_view t = p.text;
        if (s.substr(0, t.size()) == t) {
            cmp_ = p.cmp;
            s.remove_prefix(t.size());
            break;
        }
    }
    if (auto n = parseNumericText(s)) {
        operand_ = Value::number(*n);
    } else if (compareTextIgnoringCase(s, "TRUE") == 0) {
        operand_ = Value::boolean(true);
    } else if (compareTextIgnoringCase(s, "FALSE") == 0) {
        operand_ = Value::boolean(false);
    } else if (auto e = parseErrorText(s)) {
        operand_ = Value::error(*e);
    } else {
        operand_ = Value::text(s);
        wildcard_ = (cmp_ == Cmp::Eq || cmp_ == Cmp::Ne) && hasWildcards(s);
    }
}

bool Criterion::matches(const Value& cell) const {
    bool equalKind = cmp_ == Cmp::Eq || cmp_ == Cmp::Ne;
    bool isEqual = false;
    int order = 0;
    bool comparable = false;
    if (operand_.isText() && operand_.asText().empty()) {
        // "" and "=" match blank cells, "<>" non-blank ones.
        bool blank = cell.isEmpty() || (cell.isText() && cell.asText().empty());
        if (cmp_ == Cmp::Eq) return blank;
        if (cmp_ == Cmp::Ne) return !blank;
        return false;
    }
    if (equalKind && operand_.isNumber() && cell.isText()) {
        // Text that reads as a number is that number when testing equality.
        auto n = parseNumericText(cell.asText());
        bool same = n && compareValues(Value::number(*n), operand_) == 0;
        return (cmp_ == Cmp::Eq) == same;
    }
    if (cell.type() == operand_.type()) {
        comparable = true;
        switch (cell.type()) {
            case Value::Type::Number:
                order = compareValues(cell, operand_);
                break;
            case Value::Type::Boolean:
                order = compareValues(cell, operand_);
                break;
            case Value::Type::Error:
                order = cell.asError() == operand_.asError() ? 0 : 1;
                break;
            case Value::Type::Text:
                if (wildcard_)
                    order = wildcardMatch(operand_.asText(), cell.asText()) ? 0 : 1;
                else
                    order = compareTextIgnoringCase(cell.asText(), operand_.asText());
                break;
            default:
                break;
        }
        isEqual = order == 0;
    }
    if (equalKind) return (cmp_ == Cmp::Eq) == (comparable && isEqual);
    if (!comparable || cell.isError()) return false;
    switch (cmp_) {
        case Cmp::Lt:
            return order < 0;
        case Cmp::Le:
            return order <= 0;
        case Cmp::Gt:
            return order > 0;
        case Cmp::Ge:
            return order >= 0;
        default:
            return false;
    }
}

}  // namespace engine
