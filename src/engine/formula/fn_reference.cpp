#include <cctype>
#include <cmath>
#include <string>

#include "engine/formula/fn_support.h"

namespace engine {

namespace {

bool withinSheet(int row, int col) {
    return row >= 1 && row <= kMaxRows && col >= 1 && col <= kMaxCols;
}

// OFFSET(reference, rows, cols, [height], [width]): the block of `height` x
// `width` cells (the reference's size when left out) moved rows down and
// cols right from the reference's top-left cell.
Value fnOffset(Args& a) {
    if (!a.isReference(0)) return Value::error(ErrorCode::Value);
    RangeRef r = a.operand(0).range;
    double rows, cols, height, width;
    Value err;
    if (!numberArg(a, 1, rows, err) || !numberArg(a, 2, cols, err) ||
        !numberArg(a, 3, height, err, r.rows()) || !numberArg(a, 4, width, err, r.cols()))
        return err;
    if (a.size() > 3 && !a.has(3)) height = r.rows();
    if (a.size() > 4 && !a.has(4)) width = r.cols();
    int top = r.first.row + wholeNumber(rows), left = r.first.col + wholeNumber(cols);
    int h = wholeNumber(height), w = wholeNumber(width);
    if (h < 1 || w < 1) return Value::error(ErrorCode::Ref);
    if (!withinSheet(top, left) || !withinSheet(top + h - 1, left + w - 1))
        return Value::error(ErrorCode::Ref);
    RangeRef moved;
    moved.first = {static_cast<int16_t>(top), static_cast<int16_t>(left), false, false};
    moved.last = {static_cast<int16_t>(top + h - 1), static_cast<int16_t>(left + w - 1), false,
                  false};
    a.returnReference(moved);
    return Value();
}

// One part of an R1C1 reference: "R5" (absolute), "R[-1]" (relative to
// `here`) or "R" alone (the same row).
bool r1c1Part(std::string_view& s, char letter, int here, int& out) {
    if (s.empty() || std::toupper(static_cast<unsigned char>(s[0])) != letter) return false;
    s.remove_prefix(1);
    bool relative = !s.empty() && s[0] == '[';
    if (relative) s.remove_prefix(1);
    bool negative = relative && !s.empty() && s[0] == '-';
    if (negative) s.remove_prefix(1);
    int n = 0;
    size_t digits = 0;
    while (digits < s.size() && std::isdigit(static_cast<unsigned char>(s[digits])) && n < 100000)
        n = n * 10 + (s[digits++] - '0');
    s.remove_prefix(digits);
    if (relative) {
        if (digits == 0 || s.empty() || s[0] != ']') return false;
        s.remove_prefix(1);
        out = here + (negative ? -n : n);
    } else {
        out = digits == 0 ? here : n;
    }
    return true;
}

std::optional<RangeRef> parseR1C1(std::string_view text, int row, int col) {
    auto corner = [&](std::string_view& s, CellRef& out) {
        int r, c;
        if (!r1c1Part(s, 'R', row, r) || !r1c1Part(s, 'C', col, c) || !withinSheet(r, c))
            return false;
        out = {static_cast<int16_t>(r), static_cast<int16_t>(c), false, false};
        return true;
    };
    RangeRef range;
    if (!corner(text, range.first)) return std::nullopt;
    range.last = range.first;
    if (!text.empty() && text[0] == ':') {
        text.remove_prefix(1);
        if (!corner(text, range.last)) return std::nullopt;
        if (range.first.row > range.last.row) std::swap(range.first.row, range.last.row);
        if (range.first.col > range.last.col) std::swap(range.first.col, range.last.col);
    }
    if (!text.empty()) return std::nullopt;
    return range;
}

// INDIRECT(ref_text, [a1]): the cell or range a text names on this sheet,
// in A1 notation or, with a1 FALSE, in R1C1 notation.
Value fnIndirect(Args& a) {
    std::string text;
    bool a1;
    Value err;
    if (!textArg(a, 0, text, err) || !booleanArg(a, 1, a1, err, true)) return err;
    while (!text.empty() && text.back() == ' ') text.pop_back();
    size_t lead = text.find_first_not_of(' ');
    text = lead == std::string::npos ? std::string() : text.substr(lead);
    auto range = a1 ? parseRangeRef(text) : parseR1C1(text, a.state().row(), a.state().col());
    if (!range) return Value::error(ErrorCode::Ref);
    a.returnReference(*range);
    return Value();
}

// ADDRESS(row, column, [kind], [a1], [sheet]): a cell's reference as text;
// kind 1 $A$1, 2 A$1, 3 $A1, 4 A1.
Value fnAddress(Args& a) {
    double rowArg, colArg, kindArg;
    bool a1;
    Value err;
    if (!numberArg(a, 0, rowArg, err) || !numberArg(a, 1, colArg, err) ||
        !numberArg(a, 2, kindArg, err, 1) || !booleanArg(a, 3, a1, err, true))
        return err;
    std::string sheet;
    if (a.has(4) && !textArg(a, 4, sheet, err)) return err;
    int row = wholeNumber(rowArg), col = wholeNumber(colArg), kind = wholeNumber(kindArg);
    if (a.size() > 2 && !a.has(2)) kind = 1;
    if (!withinSheet(row, col) || kind < 1 || kind > 4) return Value::error(ErrorCode::Value);
    bool absRow = kind == 1 || kind == 2, absCol = kind == 1 || kind == 3;
    std::string ref;
    if (a1) {
        ref =
            toString(CellRef{static_cast<int16_t>(row), static_cast<int16_t>(col), absRow, absCol});
    } else {
        ref = "R" + (absRow ? std::to_string(row) : "[" + std::to_string(row) + "]") + "C" +
              (absCol ? std::to_string(col) : "[" + std::to_string(col) + "]");
    }
    if (sheet.empty()) return Value::text(ref);
    bool plain = true;
    for (char c : sheet)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') plain = false;
    if (!plain) {
        std::string quoted = "'";
        for (char c : sheet) {
            if (c == '\'') quoted += '\'';
            quoted += c;
        }
        sheet = quoted + "'";
    }
    return textResult(sheet + "!" + ref);
}

// clang-format off
const FunctionInfo kReference[] = {
    {"OFFSET", fnOffset, 3, 5, FunctionKind::Volatile},
    {"INDIRECT", fnIndirect, 1, 2, FunctionKind::Volatile},
    {"ADDRESS", fnAddress, 2, 5},
};
// clang-format on

}  // namespace

std::span<const FunctionInfo> referenceFunctions() {
    return kReference;
}

}  // namespace engine
