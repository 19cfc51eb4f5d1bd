#include "engine/file/workbook/workbook_formula.h"

#include <cctype>
#include <cstdlib>

#include "engine/formula/cell_ref.h"

namespace engine {

namespace {

bool isNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
}

// Copies a string literal starting at text[i] (a '"'), "" kept as it is.
size_t copyString(std::string_view text, size_t i, std::string& out) {
    out += text[i++];
    while (i < text.size()) {
        out += text[i];
        if (text[i] == '"') {
            if (i + 1 < text.size() && text[i + 1] == '"') {
                out += text[++i];
            } else {
                return i + 1;
            }
        }
        ++i;
    }
    return i;
}

constexpr size_t kCannot = std::string_view::npos;

// Walks the formula outside its string literals (copied as they are):
// `step` copies or translates what starts at text[i] and returns where that
// ends, or kCannot when the formula cannot be held.
template <class Step>
std::optional<std::string> walk(std::string_view text, Step step) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '"') {
            i = copyString(text, i, out);
            continue;
        }
        i = step(text, i, out);
        if (i == kCannot) return std::nullopt;
    }
    return out;
}

// A1 text: the engine's language already, short of references to other
// sheets or files, names that are not functions, and array constants.
std::optional<std::string> fromA1(std::string_view text) {
    return walk(text, [](std::string_view t, size_t i, std::string& out) {
        if (t[i] == '!' || t[i] == '[' || t[i] == '\'' || t[i] == '{') return kCannot;
        out += t[i];
        return i + 1;
    });
}

// One part of an OpenDocument reference: ".A1", ".$A$1"; a sheet name
// before the dot is another sheet (or this one named), which is refused.
std::optional<std::string> openRefPart(std::string_view part) {
    if (part.empty() || part[0] != '.') return std::nullopt;
    return std::string(part.substr(1));
}

std::optional<std::string> fromOpen(std::string_view text) {
    if (text.substr(0, 3) == "of:")
        text.remove_prefix(3);
    else if (text.substr(0, 5) == "oooc:")
        text.remove_prefix(5);
    if (!text.empty() && text[0] == '=') text.remove_prefix(1);
    return walk(text, [](std::string_view t, size_t i, std::string& out) {
        char c = t[i];
        if (c == '[') {
            size_t end = t.find(']', i);
            if (end == std::string_view::npos) return kCannot;
            std::string_view ref = t.substr(i + 1, end - i - 1);
            if (ref.find('\'') != std::string_view::npos) return kCannot;
            size_t colon = ref.find(':');
            auto first = openRefPart(ref.substr(0, colon));
            if (!first) return kCannot;
            out += *first;
            if (colon != std::string_view::npos) {
                auto last = openRefPart(ref.substr(colon + 1));
                if (!last) return kCannot;
                out += ':' + *last;
            }
            return end + 1;
        }
        if (c == '!' || c == '~' || c == '{' || c == '\'' || c == '$')
            return kCannot;  // intersection, union, arrays, sheet names
        out += c == ';' ? ',' : c;
        return i + 1;
    });
}

// One coordinate of an R1C1 reference at text[i] (after the R or C): "[n]"
// relative, "n" absolute, nothing for the formula's own row or column.
struct Coordinate {
    int value = 0;
    bool absolute = false;
    size_t end = 0;
};

std::optional<Coordinate> readCoordinate(std::string_view text, size_t i, int own) {
    Coordinate c;
    if (i < text.size() && text[i] == '[') {
        size_t close = text.find(']', i);
        if (close == std::string_view::npos) return std::nullopt;
        std::string number(text.substr(i + 1, close - i - 1));
        char* rest = nullptr;
        long offset = std::strtol(number.c_str(), &rest, 10);
        if (number.empty() || *rest || offset < -100000 || offset > 100000) return std::nullopt;
        c.value = own + int(offset);
        c.end = close + 1;
        return c;
    }
    size_t j = i;
    long n = 0;
    while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j])) && n < 1000000)
        n = n * 10 + (text[j++] - '0');
    if (j == i) {
        c.value = own;
    } else {
        c.value = int(n);
        c.absolute = true;
    }
    c.end = j;
    return c;
}

// An R1C1 cell reference at text[i] in A1 form; `end` receives where it ends.
std::optional<std::string> r1c1Cell(std::string_view text, size_t i, int row, int col,
                                    size_t& end) {
    if (i >= text.size() || std::toupper(static_cast<unsigned char>(text[i])) != 'R')
        return std::nullopt;
    auto r = readCoordinate(text, i + 1, row);
    if (!r || r->end >= text.size() ||
        std::toupper(static_cast<unsigned char>(text[r->end])) != 'C')
        return std::nullopt;
    auto c = readCoordinate(text, r->end + 1, col);
    if (!c) return std::nullopt;
    if (c->end < text.size() && (isNameChar(text[c->end]) || text[c->end] == '('))
        return std::nullopt;
    if (r->value < 1 || r->value > kMaxRows || c->value < 1 || c->value > kMaxCols)
        return std::nullopt;
    end = c->end;
    return std::string(c->absolute ? "$" : "") + columnName(c->value) + (r->absolute ? "$" : "") +
           std::to_string(r->value);
}

std::optional<std::string> fromR1C1(std::string_view text, int row, int col) {
    if (!text.empty() && text[0] == '=') text.remove_prefix(1);
    return walk(text, [&](std::string_view t, size_t i, std::string& out) {
        size_t end = 0;
        if (i == 0 || !isNameChar(t[i - 1])) {
            if (auto ref = r1c1Cell(t, i, row, col, end)) {
                out += *ref;
                return end;
            }
        }
        if (t[i] == '!' || t[i] == '[' || t[i] == '\'' || t[i] == '{') return kCannot;
        out += t[i];
        return i + 1;
    });
}

}  // namespace

std::optional<std::string> translateFormula(std::string_view text, FormulaGrammar grammar, int row,
                                            int col) {
    switch (grammar) {
        case FormulaGrammar::A1:
            if (!text.empty() && text[0] == '=') text.remove_prefix(1);
            return fromA1(text);
        case FormulaGrammar::Open:
            return fromOpen(text);
        case FormulaGrammar::R1C1:
            return fromR1C1(text, row, col);
    }
    return std::nullopt;
}

}  // namespace engine
