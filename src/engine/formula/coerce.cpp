#include "engine/formula/coerce.h"

#include <cctype>
#include <cmath>

#include "engine/format/decimal_number.h"
#include "engine/format/typed_entry.h"
#include "engine/formula/text_case.h"

namespace engine {

Value toNumber(const Value& v) {
    switch (v.type()) {
        case Value::Type::Empty:
            return Value::number(0);
        case Value::Type::Number:
            return v;
        case Value::Type::Boolean:
            return Value::number(v.asBoolean() ? 1 : 0);
        case Value::Type::Error:
            return v;
        case Value::Type::Text: {
            if (auto n = parseNumericText(v.asText())) return Value::number(*n);
            return Value::error(ErrorCode::Value);
        }
    }
    return Value::error(ErrorCode::Value);
}

std::string numberToText(double n) {
    if (n == 0) return "0";
    DecimalNumber d = DecimalNumber::fromDouble(n, 15);
    if (d.isZero()) return "0";
    std::string s = n < 0 ? "-" : "";
    const std::string& digits = d.digits;
    int e = d.exponent;  // value = 0.digits x 10^e
    if (e > 15 || e < -3) {
        s += digits[0];
        if (digits.size() > 1) s += "." + digits.substr(1);
        int exp10 = e - 1;
        s += exp10 < 0 ? "E-" : "E+";
        int a = exp10 < 0 ? -exp10 : exp10;
        if (a < 10) s += '0';
        s += std::to_string(a);
        return s;
    }
    if (e <= 0) {
        s += "0." + std::string(static_cast<size_t>(-e), '0') + digits;
    } else if (static_cast<int>(digits.size()) <= e) {
        s += digits + std::string(static_cast<size_t>(e) - digits.size(), '0');
    } else {
        s += digits.substr(0, static_cast<size_t>(e)) + "." + digits.substr(static_cast<size_t>(e));
    }
    return s;
}

Value toText(const Value& v) {
    switch (v.type()) {
        case Value::Type::Empty:
            return Value::text("");
        case Value::Type::Number:
            return Value::text(numberToText(v.asNumber()));
        case Value::Type::Boolean:
            return Value::text(v.asBoolean() ? "TRUE" : "FALSE");
        case Value::Type::Error:
        case Value::Type::Text:
            return v;
    }
    return Value::error(ErrorCode::Value);
}

Value toBoolean(const Value& v) {
    switch (v.type()) {
        case Value::Type::Empty:
            return Value::boolean(false);
        case Value::Type::Number:
            return Value::boolean(v.asNumber() != 0);
        case Value::Type::Boolean:
        case Value::Type::Error:
            return v;
        case Value::Type::Text:
            if (compareTextIgnoringCase(v.asText(), "TRUE") == 0) return Value::boolean(true);
            if (compareTextIgnoringCase(v.asText(), "FALSE") == 0) return Value::boolean(false);
            return Value::error(ErrorCode::Value);
    }
    return Value::error(ErrorCode::Value);
}

int compareTextIgnoringCase(std::string_view a, std::string_view b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        char32_t x = nextFoldedChar(a, i);
        char32_t y = nextFoldedChar(b, j);
        if (x != y) return x < y ? -1 : 1;
    }
    if (i == a.size() && j == b.size()) return 0;
    return i == a.size() ? -1 : 1;
}

namespace {
int typeRank(Value::Type t) {
    switch (t) {
        case Value::Type::Number:
            return 0;
        case Value::Type::Text:
            return 1;
        case Value::Type::Boolean:
            return 2;
        default:
            return 3;
    }
}

Value emptyLike(const Value& other) {
    switch (other.type()) {
        case Value::Type::Text:
            return Value::text("");
        case Value::Type::Boolean:
            return Value::boolean(false);
        default:
            return Value::number(0);
    }
}
}  // namespace

int compareValues(const Value& a0, const Value& b0) {
    const Value a = a0.isEmpty() ? emptyLike(b0) : a0;
    const Value b = b0.isEmpty() ? emptyLike(a0) : b0;
    int ra = typeRank(a.type()), rb = typeRank(b.type());
    if (ra != rb) return ra < rb ? -1 : 1;
    switch (a.type()) {
        case Value::Type::Number: {
            double x = a.asNumber(), y = b.asNumber();
            if (x == y || approxAdd(x, -y) == 0) return 0;
            return x < y ? -1 : 1;
        }
        case Value::Type::Text:
            return compareTextIgnoringCase(a.asText(), b.asText());
        case Value::Type::Boolean:
            return static_cast<int>(a.asBoolean()) - static_cast<int>(b.asBoolean());
        default:
            return 0;
    }
}

Value textResult(std::string text) {
    if (text.size() > kMaxTextLength) return Value::error(ErrorCode::Value);
    return Value::text(text);
}

double approxAdd(double a, double b) {
    double sum = a + b;
    if ((a < 0) != (b < 0) && a != 0 && b != 0) {
        // 2^-48: about the last two of 17 significant digits.
        constexpr double kNoise = 1.0 / (16777216.0 * 16777216.0);
        if (std::fabs(sum) < std::fabs(a) * kNoise) return 0.0;
    }
    return sum;
}

}  // namespace engine
