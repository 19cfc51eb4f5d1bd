/*
 * Turns cells copied as text into the labels and series of a chart. readCells drops blank rows at
 * the end, decides whether the first row is headings, then whether the first column is labels, and
 * last gathers the number columns. The order matters, since each step leaves out what the one
 * before it found. readAmount settles what counts as a number throughout, so headings, labels and
 * values follow one rule.
 */
#include "chart_data.h"

#include <cctype>
#include <cstdlib>

#include "platform/services/clipboard.h"

namespace chart {
namespace {

// The result points into the caller's text and must not outlive it.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

using Cells = std::vector<std::vector<std::string>>;

// Rows may differ in length, so a column past a row's end reads as an empty cell; `r` itself must
// be a valid row. The static string keeps the returned reference valid.
const std::string& cell(const Cells& rows, size_t r, size_t c) {
    static const std::string empty;
    return c < rows[r].size() ? rows[r][c] : empty;
}

bool blank(const std::string& s) {
    return trimmed(s).empty();
}

// Whether the column holds a number below `from` and nothing else but blanks.
bool numberColumn(const Cells& rows, size_t col, size_t from) {
    // Stays false for a column of blanks, which is then no series.
    bool any = false;
    for (size_t r = from; r < rows.size(); ++r) {
        const std::string& s = cell(rows, r, col);
        if (blank(s)) continue;
        if (!readAmount(s)) return false;
        any = true;
    }
    return any;
}

}  // namespace

std::optional<double> readAmount(std::string_view text) {
    std::string_view s = trimmed(text);
    bool negative = false;
    // "(45)" is -45. A sign inside the parentheses is refused below, so "(-45)" is no number.
    if (s.size() >= 2 && s.front() == '(' && s.back() == ')') {
        negative = true;
        s = trimmed(s.substr(1, s.size() - 2));
    }
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        if (negative) return std::nullopt;
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // The sign was taken off first, so "-$5" reads as -5, while the minus in "$-5" reaches the
    // loop and is refused.
    if (!s.empty() && s.front() == '$') s.remove_prefix(1);
    if (!s.empty() && s.back() == '%') s.remove_suffix(1);
    std::string digits;
    bool point = false, seen = false;
    // A comma needs a digit somewhere before it, no point yet, a digit right after it and at least
    // three characters left: "1,234" gives 1234, "1,23" is refused.
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            digits += c;
            seen = true;
        } else if (c == '.' && !point) {
            digits += c;
            point = true;
        } else if (c == ',' && seen && !point && i + 3 < s.size() &&
                   std::isdigit(static_cast<unsigned char>(s[i + 1]))) {
            continue;  // thousands separator
        } else {
            return std::nullopt;
        }
    }
    // Text such as "$" or "." gets this far without a digit.
    if (!seen) return std::nullopt;
    const double value = std::strtod(digits.c_str(), nullptr);
    return negative ? -value : value;
}

std::optional<ChartData> readCells(std::string_view text, std::string* why) {
    auto refuse = [&](std::string sentence) -> std::optional<ChartData> {
        if (why) *why = std::move(sentence);
        return std::nullopt;
    };
    Cells rows = platform::clipboardTextToCells(std::string(text));
    // Blank rows at the end (a copied block ends its last row) hold nothing.
    while (!rows.empty()) {
        bool empty = true;
        for (const std::string& s : rows.back()) empty = empty && blank(s);
        if (!empty) break;
        rows.pop_back();
    }
    if (rows.empty())
        return refuse(
            "The clipboard holds no cells to chart.  Select a block of cells in VELM "
            "and choose Tools | Chart, or copy the block first.");
    size_t cols = 0;
    for (const auto& row : rows) cols = std::max(cols, row.size());

    bool headings = false;
    // Two passes: the first asks for at least one cell with text in it, the second gives up at a
    // number. "Month, Sales" is a heading row; "Year, 1995" is data.
    for (const std::string& s : rows[0]) headings = headings || !blank(s);
    for (const std::string& s : rows[0]) headings = headings && (blank(s) || !readAmount(s));
    const size_t first = headings ? 1 : 0;
    if (rows.size() - first > kMaxLabels)
        return refuse("The clipboard holds " + std::to_string(rows.size() - first) +
                      " rows; a chart shows at most " + std::to_string(kMaxLabels) + ".");
    // A lone column is never taken for labels, and a first column of numbers becomes a series.
    const bool labelColumn = cols > 1 && !numberColumn(rows, 0, first);

    ChartData data;
    for (size_t col = labelColumn ? 1 : 0; col < cols; ++col) {
        if (!numberColumn(rows, col, first)) continue;
        Series series;
        series.name = headings ? std::string(trimmed(cell(rows, 0, col))) : "";
        // Counts the series kept so far, not the columns: after a label column and a skipped text
        // column, the next one is still "Series 1".
        if (series.name.empty()) series.name = "Series " + std::to_string(data.series.size() + 1);
        // numberColumn has passed the column, so only blanks fall back to 0. Each row adds a
        // value, which keeps values and labels the same length.
        for (size_t r = first; r < rows.size(); ++r)
            series.values.push_back(readAmount(cell(rows, r, col)).value_or(0.0));
        data.series.push_back(std::move(series));
    }
    // Also reached when a heading row stands alone, as no row is left below it to hold numbers.
    if (data.series.empty())
        return refuse(
            "The clipboard holds no column of numbers, so there is nothing to chart.  "
            "Select a block with at least one column of numbers (a row of headings "
            "and a column of labels may come with it).");
    if (data.series.size() > kMaxSeries)
        return refuse("The clipboard holds " + std::to_string(data.series.size()) +
                      " columns of numbers; a chart shows at most " + std::to_string(kMaxSeries) +
                      ".");
    for (size_t r = first; r < rows.size(); ++r) {
        std::string label = labelColumn ? std::string(trimmed(cell(rows, r, 0))) : "";
        // A blank label becomes the row's place below the headings, counted from 1.
        data.labels.push_back(label.empty() ? std::to_string(r - first + 1) : label);
    }
    return data;
}

}  // namespace chart
