/*
 * Converts between A1-style text and numeric cell and range references. Parsing is strict: the
 * whole text must form one reference inside the sheet, otherwise there is no result. parseRangeRef
 * splits at the colon and leaves each corner to parseCellRef, which uses parseColumnName for the
 * letters; the toString functions go the other way through columnName.
 */
#include "engine/formula/cell_ref.h"

#include <utility>

namespace engine {

namespace {
bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
// Expects a letter. Lower case follows upper case in ASCII, so one comparison tells them apart.
int letterValue(char c) {
    return (c >= 'a' ? c - 'a' : c - 'A') + 1;
}
}  // namespace

std::string columnName(int col) {
    if (col < 1 || col > kMaxCols) return {};
    std::string name;
    while (col > 0) {
        // Column letters have no zero digit, hence the col - 1: 256 gives remainder 21, "V", and
        // leaves 9, which gives "I", so the name is "IV".
        int rem = (col - 1) % 26;
        name.insert(name.begin(), static_cast<char>('A' + rem));
        col = (col - 1) / 26;
    }
    return name;
}

int parseColumnName(std::string_view letters) {
    if (letters.empty() || letters.size() > 2) return 0;
    int col = 0;
    for (char c : letters) {
        if (!isLetter(c)) return 0;
        col = col * 26 + letterValue(c);
    }
    return col <= kMaxCols ? col : 0;
}

std::optional<CellRef> parseCellRef(std::string_view text) {
    CellRef ref;
    size_t i = 0;
    if (i < text.size() && text[i] == '$') {
        ref.colAbsolute = true;
        ++i;
    }
    size_t lettersStart = i;
    while (i < text.size() && isLetter(text[i])) ++i;
    int col = parseColumnName(text.substr(lettersStart, i - lettersStart));
    if (col == 0) return std::nullopt;
    if (i < text.size() && text[i] == '$') {
        ref.rowAbsolute = true;
        ++i;
    }
    size_t digitsStart = i;
    long row = 0;
    while (i < text.size() && isDigit(text[i])) {
        row = row * 10 + (text[i] - '0');
        // Testing inside the loop stops a long digit run before it can overflow, and makes the
        // int16_t cast below fit.
        if (row > kMaxRows) return std::nullopt;
        ++i;
    }
    if (i == digitsStart || i != text.size() || row < 1) return std::nullopt;
    ref.row = static_cast<int16_t>(row);
    ref.col = static_cast<int16_t>(col);
    return ref;
}

std::optional<RangeRef> parseRangeRef(std::string_view text) {
    size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        auto ref = parseCellRef(text);
        if (!ref) return std::nullopt;
        return RangeRef::cell(*ref);
    }
    auto first = parseCellRef(text.substr(0, colon));
    // A second colon ends up in this part, where parseCellRef refuses it.
    auto last = parseCellRef(text.substr(colon + 1));
    if (!first || !last) return std::nullopt;
    RangeRef range{*first, *last};
    // Rows and columns are ordered independently, so "B1:A2" becomes A1:B2.
    if (range.first.row > range.last.row) {
        std::swap(range.first.row, range.last.row);
        std::swap(range.first.rowAbsolute, range.last.rowAbsolute);
    }
    if (range.first.col > range.last.col) {
        std::swap(range.first.col, range.last.col);
        std::swap(range.first.colAbsolute, range.last.colAbsolute);
    }
    return range;
}

std::string toString(const CellRef& ref) {
    std::string text;
    if (ref.colAbsolute) text += '$';
    text += columnName(ref.col);
    if (ref.rowAbsolute) text += '$';
    text += std::to_string(ref.row);
    return text;
}

std::string toString(const RangeRef& range) {
    // Equality includes the "$" flags, so a range from A1 to $A$1 still prints both corners.
    if (range.first == range.last) return toString(range.first);
    return toString(range.first) + ":" + toString(range.last);
}

}  // namespace engine
