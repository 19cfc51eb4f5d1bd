#include <cmath>
#include <string>

#include "engine/format/number_format.h"
#include "engine/formula/fn_support.h"

namespace engine {

namespace {

// The number rounded to `decimals` (negative: to tens, hundreds ...) and
// shown with that many decimals, after `prefix`.
Value shownRounded(Args& a, const std::string& prefix, bool commas, bool parenthesesForMinus) {
    double x, decimalsArg;
    Value err;
    if (!numberArg(a, 0, x, err) || !numberArg(a, 1, decimalsArg, err, 2)) return err;
    if (decimalsArg > 127) return Value::error(ErrorCode::Value);
    int decimals = wholeNumber(decimalsArg);
    if (decimals < -308) decimals = -308;
    double rounded = roundDecimal(x, decimals, 0);
    std::string body = commas ? "#,##0" : "0";
    if (decimals > 0) body += "." + std::string(static_cast<size_t>(decimals), '0');
    std::string code = prefix + body;
    code += parenthesesForMinus ? ";(" + prefix + body + ")" : ";-" + prefix + body;
    // A few hundred codes at most: compiled once each.
    thread_local FormatCache formats;
    FormattedText text = formats.get(code).formatNumber(rounded);
    if (text.unshowable) return Value::error(ErrorCode::Value);
    return Value::text(text.text);
}

// FIXED(number, [decimals], [no_commas]): the number as text with `decimals`
// decimals (2 when left out), with thousands separators unless no_commas.
Value fnFixed(Args& a) {
    bool noCommas;
    Value err;
    if (!booleanArg(a, 2, noCommas, err, false)) return err;
    return shownRounded(a, "", !noCommas, false);
}

// DOLLAR(number, [decimals]): the number as currency text, negative amounts
// in parentheses.
Value fnDollar(Args& a) {
    return shownRounded(a, "$", true, true);
}

// clang-format off
const FunctionInfo kTextNumbers[] = {
    {"FIXED", fnFixed, 1, 3},
    {"DOLLAR", fnDollar, 1, 2},
};
// clang-format on

}  // namespace

std::span<const FunctionInfo> textNumberFunctions() {
    return kTextNumbers;
}

}  // namespace engine
