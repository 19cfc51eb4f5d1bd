#include "engine/format/short_decimal.h"
#include "engine/model/sheet.h"

namespace engine {

ResultCode Sheet::loadCell(int row, int col, StyleId style, std::string_view entry,
                           const double* number) {
    auto byCalls = [&] {
        if (style != kInheritStyle) setCellStyle(row, col, style);
        if (!entry.empty()) {
            ResultCode code = setEntry(row, col, entry);
            if (code != Ok && code != CircularReference) return code;
        }
        if (number) {
            Value now = value(row, col);
            if (!now.isNumber() || now.asNumber() != *number) setNumber(row, col, *number);
        }
        const Cell* stored = cell(row, col);
        if (stored ? stored->style() != style : style != kInheritStyle)
            setCellStyle(row, col, style);
        return Ok;
    };
    // At once only for a new cell after the last of its row, read while held.
    if (holds_ == 0 || !inSheet(row, col) || (style != kInheritStyle && style >= styles_.size()) ||
        entry.find('\0') != std::string_view::npos)
        return byCalls();
    if (size_t(row) <= rows_.size()) {
        const auto& cells = rows_[size_t(row - 1)].cells;
        if (!cells.empty() && cells.back().col() >= col) return byCalls();
    }
    if (entry.empty()) {
        if (number) return byCalls();
        if (style != kInheritStyle) {
            ++revision_;
            cellAt(row, col).style_ = style;
        }
        return Ok;
    }
    if (number) {
        // A number saved with its digits as the entry ("421.67") reads as
        // parseTypedEntry reads them, without the look-up and the parse.
        const bool minus = entry[0] == '-';
        if (auto digits = readShortDecimal(entry.substr(minus ? 1 : 0))) {
            const double typed = minus && *digits != 0 ? -*digits : *digits;
            if (typed == *number) {
                ++revision_;
                Cell& c = cellAt(row, col);
                c.style_ = style;
                c.kind_ = Cell::Kind::Number;
                c.value_ = Value::number(typed);
                c.entry_.assign(entry);
                heldChanges_ = true;
                return Ok;
            }
        }
    }
    const TypedEntry& typed = readEntry(entry, EntryContext{heldYear_});
    // An empty reading, or a formula saved with a number, take the calls' way.
    if (typed.kind == EntryKind::Empty || (number && typed.kind == EntryKind::Formula))
        return byCalls();
    ++revision_;
    if (typed.kind == EntryKind::Formula) {
        std::optional<Formula> formula = formulaMemo_.parse(typed.text, row, col);
        if (!formula) return BadEntry;
        Cell& c = cellAt(row, col);
        c.style_ = style;
        storeFormula(c, row, col, std::move(*formula));
        heldChanges_ = true;
        return Ok;
    }
    Cell& c = cellAt(row, col);
    c.style_ = style;
    putEntry(c, row, col, typed, entry);
    c.style_ = style;
    heldChanges_ = true;
    if (number && (c.kind_ != Cell::Kind::Number || c.value_.asNumber() != *number))
        setNumber(row, col, *number);
    return Ok;
}

}  // namespace engine
