/*
 * Converts between sheet-style cell names and row and column numbers, with 0 standing for a
 * missing part. Ranges parse both corners through the single-cell parser, so a bare heading such
 * as "B" is refused there.
 */
#include "platform/script/cell_names.h"

#include <algorithm>
#include <cctype>

namespace platform::script {

namespace {

constexpr int kMaxRows = 16384;
constexpr int kMaxCols = 256;

}  // namespace

std::optional<CellName> parseCellName(std::string_view text, bool headingsToo) {
    size_t i = 0;
    int col = 0;
    while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]))) {
        // Letters count in base 26 with digits 1 to 26 and no zero: "IV" is 9 * 26 + 22 = 256.
        // Testing the limit after each letter keeps a long run from overflowing.
        col = col * 26 + (std::toupper(static_cast<unsigned char>(text[i])) - 'A' + 1);
        if (col > kMaxCols) return std::nullopt;
        ++i;
    }
    int row = 0;
    const size_t digits = i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        row = row * 10 + (text[i] - '0');
        if (row > kMaxRows) return std::nullopt;
        ++i;
    }
    if (i != text.size() || text.empty()) return std::nullopt;
    const bool hasCol = digits > 0, hasRow = i > digits;
    if (hasRow && row == 0) return std::nullopt;
    if (!(hasCol && hasRow) && !headingsToo) return std::nullopt;
    return CellName{row, col};
}

std::optional<CellRange> parseCellRange(std::string_view text) {
    const size_t colon = text.find(':');
    auto a = parseCellName(text.substr(0, colon));
    if (!a) return std::nullopt;
    auto b = colon == std::string_view::npos ? a : parseCellName(text.substr(colon + 1));
    if (!b) return std::nullopt;
    return CellRange{{std::min(a->row, b->row), std::min(a->col, b->col)},
                     {std::max(a->row, b->row), std::max(a->col, b->col)}};
}

std::string cellName(int row, int col) {
    std::string letters;
    // Taking 1 off first makes Z a digit rather than a carry: 28 gives 'B', then (28 - 1) / 26 = 1
    // gives 'A', so "AB".
    for (int c = col; c > 0; c = (c - 1) / 26)
        letters.insert(letters.begin(), char('A' + (c - 1) % 26));
    return letters + (row > 0 ? std::to_string(row) : std::string());
}

}  // namespace platform::script
