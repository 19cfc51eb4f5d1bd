#pragma once

#include <charconv>
#include <string>

#include "engine/formula/cell_ref.h"
#include "engine/model/sheet.h"

// Every cell of a sheet as a line of text: reference, kind, the entry, the
// value (numbers in full), the text shown, the style's number format and
// whether the cell has a style of its own. Two sheets that list the same
// read the same.
inline std::string cellListing(const engine::Sheet& s) {
    using namespace engine;
    std::string out;
    s.forEachCell([&](int r, int c, const Cell& cell) {
        const Value& v = cell.value();
        std::string value;
        switch (v.type()) {
            case Value::Type::Number: {
                char digits[32];
                value = std::string(digits, std::to_chars(digits, digits + 32, v.asNumber()).ptr);
                break;
            }
            case Value::Type::Text:
                value = "\"" + v.asText() + "\"";
                break;
            case Value::Type::Boolean:
                value = v.asBoolean() ? "TRUE" : "FALSE";
                break;
            case Value::Type::Error:
                value = errorText(v.asError());
                break;
            case Value::Type::Empty:
                value = "(empty)";
                break;
        }
        out += toString(CellRef{int16_t(r), int16_t(c)}) + " kind " +
               std::to_string(int(cell.kind())) + " [" + cell.entry() + "] " + value + " [" +
               s.displayText(r, c) + "] [" + s.effectiveStyle(r, c).numberFormat + "] " +
               (cell.style() == kInheritStyle ? "inherits" : "own") +
               (cell.circular() ? " circular" : "") + "\n";
    });
    return out;
}
