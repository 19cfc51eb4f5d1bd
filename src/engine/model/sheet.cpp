#include "engine/model/sheet.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/format/typed_entry.h"
#include "engine/model/clock.h"

namespace engine {

Sheet::Sheet() : rowStyles_(kMaxRows, kInheritStyle), colTexts_(kMaxCols) {
    colStyles_.fill(kInheritStyle);
    colWidths_.fill(kDefaultColWidth);
}

Sheet::Sheet(const Sheet& other) = default;
Sheet& Sheet::operator=(const Sheet& other) = default;
Sheet::Sheet(Sheet&&) noexcept = default;
Sheet& Sheet::operator=(Sheet&&) noexcept = default;
Sheet::~Sheet() = default;

// ---- storage ----------------------------------------------------------

namespace {

auto lowerCol(std::vector<Cell>& cells, int col) {
    return std::lower_bound(cells.begin(), cells.end(), col,
                            [](const Cell& c, int value) { return c.col() < value; });
}

}  // namespace

Cell* Sheet::findCell(int row, int col) {
    if (row < 1 || size_t(row) > rows_.size()) return nullptr;
    auto& cells = rows_[size_t(row - 1)].cells;
    // A row is mostly filled from column A on and read left to right: the
    // cell where a full row has it, and its last cell, first.
    if (size_t(col) <= cells.size() && cells[size_t(col - 1)].col() == col)
        return &cells[size_t(col - 1)];
    if (!cells.empty() && cells.back().col() <= col)
        return cells.back().col() == col ? &cells.back() : nullptr;
    auto at = lowerCol(cells, col);
    return at != cells.end() && at->col() == col ? &*at : nullptr;
}

const Cell* Sheet::cell(int row, int col) const {
    return const_cast<Sheet*>(this)->findCell(row, col);
}

Cell& Sheet::cellAt(int row, int col) {
    if (size_t(row) > rows_.size()) rows_.resize(size_t(row));
    auto& cells = rows_[size_t(row - 1)].cells;
    if (cells.empty()) {
        // Rows tend to be alike: make room for as many cells as the row above,
        // and for six at least, so that a column filled in later (a formula
        // beside the entries) finds its place without moving the row.
        size_t above = row >= 2 ? rows_[size_t(row - 2)].cells.size() : 0;
        cells.reserve(std::max<size_t>(6, above));
    }
    if (cells.empty() || cells.back().col() < col) return cells.emplace_back(int16_t(col));
    if (cells.back().col() == col) return cells.back();
    auto at = lowerCol(cells, col);
    if (at != cells.end() && at->col() == col) return *at;
    return *cells.insert(at, Cell(int16_t(col)));
}

void Sheet::eraseIfEmpty(int row, int col) {
    if (row < 1 || size_t(row) > rows_.size()) return;
    auto& cells = rows_[size_t(row - 1)].cells;
    auto at = lowerCol(cells, col);
    if (at == cells.end() || at->col() != col) return;
    if (at->isBlank() && at->style() == kInheritStyle) cells.erase(at);
    while (!rows_.empty() && rows_.back().cells.empty()) rows_.pop_back();
}

void Sheet::forEachCell(const std::function<void(int, int, const Cell&)>& fn) const {
    for (size_t r = 0; r < rows_.size(); ++r) {
        for (const Cell& c : rows_[r].cells) fn(int(r + 1), c.col(), c);
    }
}

size_t Sheet::cellCount() const {
    size_t n = 0;
    for (const Row& row : rows_) n += row.cells.size();
    return n;
}

int Sheet::lastRow() const {
    for (size_t r = rows_.size(); r > 0; --r) {
        for (const Cell& c : rows_[r - 1].cells) {
            if (!c.isBlank()) return int(r);
        }
    }
    return 0;
}

int Sheet::lastCol() const {
    int last = 0;
    for (const Row& row : rows_) {
        for (auto it = row.cells.rbegin(); it != row.cells.rend(); ++it) {
            if (!it->isBlank()) {
                last = std::max(last, it->col());
                break;
            }
        }
    }
    return last;
}

size_t Sheet::memoryBytes() const {
    size_t bytes = rows_.capacity() * sizeof(Row);
    for (const Row& row : rows_) {
        bytes += row.cells.capacity() * sizeof(Cell);
        for (const Cell& c : row.cells) {
            if (c.entry_.capacity() > 15) bytes += c.entry_.capacity() + 1;
            if (c.value_.isText()) bytes += c.value_.asText().capacity() + 1 + 16;
            if (c.formula_) bytes += sizeof(Formula) + c.formula_->heapBytes();
        }
    }
    for (const auto& [key, deps] : cellDependents_) {
        bytes += sizeof(key) + sizeof(deps) + deps.heapBytes() + 16;
    }
    bytes += rangeDependents_.capacity() * sizeof(RangeDependent);
    return bytes;
}

// ---- entries ----------------------------------------------------------

namespace {

// As "%.15g" prints it, at a fraction of the cost.
std::string numberEntry(double number) {
    char text[32];
    auto [end, error] =
        std::to_chars(text, text + sizeof text, number, std::chars_format::general, 15);
    return error == std::errc() ? std::string(text, end) : std::string();
}

}  // namespace

ResultCode Sheet::setEntry(int row, int col, std::string_view text) {
    if (!inSheet(row, col)) return BadArgument;
    if (text.find('\0') != std::string_view::npos) return BadEntry;
    ++revision_;
    EntryContext context;
    // Only a date typed without its year reads the clock's year.
    const bool needsYear = text.empty() || (text[0] != '=' && text[0] != '\'');
    if (holds_ > 0)
        context.currentYear = heldYear_;
    else if (needsYear)
        context.currentYear = currentYear();
    const TypedEntry& typed = readEntry(text, context);
    if (typed.kind == EntryKind::Empty) {
        clearContent(row, col);
        return Ok;
    }
    if (typed.kind == EntryKind::Formula) {
        std::optional<Formula> formula = formulaMemo_.parse(typed.text, row, col);
        if (!formula) return BadEntry;
        Cell& c = cellAt(row, col);
        storeFormula(c, row, col, std::move(*formula));
        afterChange(row, col);
        const Cell* stored = cell(row, col);
        return stored && stored->circular() && !settings_.calc.iterate ? CircularReference : Ok;
    }
    Cell& c = cellAt(row, col);
    putEntry(c, row, col, typed, text);
    afterChange(row, col);
    return Ok;
}

void Sheet::putEntry(Cell& c, int row, int col, const TypedEntry& typed, std::string_view text) {
    if (c.formula_) unlinkFormula(row, col);
    c.formula_.reset();
    if (c.flags_ & Cell::kCircular) --circularCount_;
    c.flags_ = 0;
    c.entry_.clear();
    switch (typed.kind) {
        case EntryKind::Number:
            c.kind_ = Cell::Kind::Number;
            c.value_ = Value::number(typed.number);
            break;
        case EntryKind::Boolean:
            c.kind_ = Cell::Kind::Boolean;
            c.value_ = Value::boolean(typed.number != 0);
            break;
        case EntryKind::Error:
            c.kind_ = Cell::Kind::Error;
            c.value_ = Value::error(parseErrorText(typed.text).value_or(ErrorCode::Value));
            break;
        default:
            c.kind_ = Cell::Kind::Text;
            c.value_ = Value::text(typed.text);
            break;
    }
    // A text typed as it shows is kept once, in the value.
    if (c.kind_ != Cell::Kind::Text || typed.text != text) c.entry_ = std::string(text);
    if (!typed.impliedFormat.empty() && effectiveStyle(row, col).numberFormat.empty()) {
        Style style = effectiveStyle(row, col);
        style.numberFormat = typed.impliedFormat;
        c.style_ = styles_.intern(style);
    }
}

const TypedEntry& Sheet::readEntry(std::string_view text, const EntryContext& context) {
    constexpr size_t kKept = 1024;
    const bool keep = holds_ > 0 && !text.empty() && text[0] != '=';
    if (keep) {
        auto found = heldEntries_.find(text);
        if (found != heldEntries_.end()) return found->second;
    }
    reading_ = parseTypedEntry(text, context);
    // Plain numbers read at once and are seldom alike: those are not kept.
    const bool plainNumber = reading_.kind == EntryKind::Number && reading_.impliedFormat.empty();
    if (!keep || plainNumber || heldEntries_.size() >= kKept) return reading_;
    return heldEntries_.emplace(std::string(text), reading_).first->second;
}

ResultCode Sheet::setNumber(int row, int col, double number) {
    if (!inSheet(row, col)) return BadArgument;
    if (!std::isfinite(number)) return BadArgument;
    ++revision_;
    Cell& c = cellAt(row, col);
    unlinkFormula(row, col);
    c.formula_.reset();
    if (c.flags_ & Cell::kCircular) --circularCount_;
    c.flags_ = 0;
    c.kind_ = Cell::Kind::Number;
    c.entry_ = numberEntry(number);
    c.value_ = Value::number(number);
    afterChange(row, col);
    return Ok;
}

void Sheet::clearContent(int row, int col) {
    Cell* c = findCell(row, col);
    if (!c || c->isBlank()) return;
    ++revision_;
    unlinkFormula(row, col);
    c->formula_.reset();
    if (c->flags_ & Cell::kCircular) --circularCount_;
    c->flags_ = 0;
    c->kind_ = Cell::Kind::Blank;
    c->entry_.clear();
    c->entry_.shrink_to_fit();
    c->value_ = Value();
    eraseIfEmpty(row, col);
    afterChange(row, col);
}

void Sheet::storeFormula(Cell& c, int row, int col, Formula formula) {
    unlinkFormula(row, col);
    if (c.flags_ & Cell::kCircular) --circularCount_;
    c.kind_ = Cell::Kind::Formula;
    c.entry_.clear();
    c.entry_.shrink_to_fit();
    c.flags_ = Cell::kDirty;
    if (formula.isVolatile()) {
        c.flags_ |= Cell::kVolatile;
        volatile_.push_back(keyOf(row, col));
    }
    c.formula_ = std::make_unique<Formula>(std::move(formula));
    linkFormula(row, col, *c.formula_);
    dirty_.push_back(keyOf(row, col));
}

std::string Sheet::entry(int row, int col) const {
    const Cell* c = cell(row, col);
    return c ? c->entry() : std::string();
}

Value Sheet::value(int row, int col) const {
    const Cell* c = cell(row, col);
    return c ? c->value() : Value();
}

std::string Sheet::displayText(int row, int col) const {
    const Cell* c = cell(row, col);
    if (!c || c->isBlank()) return std::string();
    const Value& v = c->value();
    const std::string& code = effectiveStyle(row, col).numberFormat;
    // The General format (no code) shows a text as it is.
    if (code.empty() && v.type() == Value::Type::Text) return v.asText();
    const NumberFormat& format = formats_.get(code);
    switch (v.type()) {
        case Value::Type::Number:
            return format.formatNumber(v.asNumber()).text;
        case Value::Type::Text:
            return format.formatText(v.asText()).text;
        case Value::Type::Boolean:
            return NumberFormat::formatBoolean(v.asBoolean()).text;
        case Value::Type::Error:
            return errorText(v.asError());
        case Value::Type::Empty:
            break;
    }
    // A formula not computed yet (manual recalculation) shows nothing.
    return std::string();
}

// ---- styles -----------------------------------------------------------

StyleId Sheet::cellStyle(int row, int col) const {
    const Cell* c = cell(row, col);
    return c ? c->style() : kInheritStyle;
}

void Sheet::setCellStyle(int row, int col, StyleId id) {
    if (!inSheet(row, col) || (id != kInheritStyle && id >= styles_.size())) return;
    if (id == kInheritStyle) {
        if (Cell* c = findCell(row, col)) {
            if (c->style_ != kInheritStyle) ++revision_;
            c->style_ = kInheritStyle;
            eraseIfEmpty(row, col);
        }
        return;
    }
    Cell& c = cellAt(row, col);
    if (c.style_ != id) ++revision_;
    c.style_ = id;
}

void Sheet::setRowStyle(int row, StyleId id) {
    if (row < 1 || row > kMaxRows || (id != kInheritStyle && id >= styles_.size())) return;
    if (rowStyles_[size_t(row - 1)] != id) ++revision_;
    rowStyles_[size_t(row - 1)] = id;
}

void Sheet::setColStyle(int col, StyleId id) {
    if (col < 1 || col > kMaxCols || (id != kInheritStyle && id >= styles_.size())) return;
    if (colStyles_[size_t(col - 1)] != id) ++revision_;
    colStyles_[size_t(col - 1)] = id;
}

void Sheet::setSheetStyle(StyleId id) {
    if (id >= styles_.size() || id == sheetStyle_) return;
    sheetStyle_ = id;
    ++revision_;
}

const Style& Sheet::effectiveStyle(int row, int col) const {
    StyleId id = cellStyle(row, col);
    if (id == kInheritStyle) id = rowStyles_[size_t(row - 1)];
    if (id == kInheritStyle) id = colStyles_[size_t(col - 1)];
    if (id == kInheritStyle) id = sheetStyle_;
    return styles_.get(id);
}

bool Sheet::isLocked(int row, int col) const {
    return settings_.protectionEnabled && effectiveStyle(row, col).locked;
}

bool Sheet::anyLocked(const RangeRef& range) const {
    if (!settings_.protectionEnabled) return false;
    // Cells without a style of their own share their row's, column's or the
    // sheet's; checking those levels first avoids visiting every empty cell.
    const Style& sheetLevel = styles_.get(sheetStyle_);
    for (int r = range.first.row; r <= range.last.row; ++r) {
        StyleId rs = rowStyles_[size_t(r - 1)];
        for (int c = range.first.col; c <= range.last.col; ++c) {
            const Cell* cell = this->cell(r, c);
            StyleId id = cell ? cell->style() : kInheritStyle;
            if (id == kInheritStyle) id = rs;
            if (id == kInheritStyle) id = colStyles_[size_t(c - 1)];
            const Style& s = id == kInheritStyle ? sheetLevel : styles_.get(id);
            if (s.locked) return true;
        }
    }
    return false;
}

// ---- sizes, headings, print areas --------------------------------------

void Sheet::setColWidth(int col, int width) {
    if (col < 1 || col > kMaxCols) return;
    ++revision_;
    colWidths_[size_t(col - 1)] = std::clamp(width, 0, kMaxColWidth);
}

int Sheet::rowHeight(int row) const {
    auto at = std::lower_bound(rowHeights_.begin(), rowHeights_.end(), row,
                               [](const auto& p, int r) { return p.first < r; });
    if (at != rowHeights_.end() && at->first == row) return at->second;
    return automaticRowHeight(row);
}

int Sheet::automaticRowHeight(int row) const {
    if (row < 1 || row > kMaxRows) return kDefaultRowHeight;
    // The default height fits the default 10-point font: 25.5 twips a point.
    constexpr double kTwipsPerFontPoint = kDefaultRowHeight / 10.0;
    const StyleId rowLevel = rowStyles_[size_t(row - 1)];
    double points = styles_.get(rowLevel != kInheritStyle ? rowLevel : sheetStyle_).font.size;
    if (size_t(row) <= rows_.size()) {
        for (const Cell& c : rows_[size_t(row - 1)].cells) {
            StyleId id = c.style();
            if (id == kInheritStyle) id = rowLevel;
            if (id == kInheritStyle) id = colStyles_[size_t(c.col() - 1)];
            if (id == kInheritStyle) id = sheetStyle_;
            points = std::max(points, styles_.get(id).font.size);
        }
    }
    // Rounded up to whole screen pixels of 15 twips.
    constexpr double kTwipsPerPixel = 15;
    const double twips =
        std::ceil(points * kTwipsPerFontPoint / kTwipsPerPixel - 1e-9) * kTwipsPerPixel;
    return int(std::clamp(twips, double(kDefaultRowHeight), double(kMaxRowHeight)));
}

void Sheet::setRowHeight(int row, int height) {
    if (row < 1 || row > kMaxRows) return;
    height = std::clamp(height, 0, kMaxRowHeight);
    ++revision_;
    auto at = std::lower_bound(rowHeights_.begin(), rowHeights_.end(), row,
                               [](const auto& p, int r) { return p.first < r; });
    bool found = at != rowHeights_.end() && at->first == row;
    if (height == kDefaultRowHeight) {
        if (found) rowHeights_.erase(at);
    } else if (found) {
        at->second = int16_t(height);
    } else {
        rowHeights_.insert(at, {int16_t(row), int16_t(height)});
    }
}

void Sheet::setColText(int col, std::string_view text) {
    if (col < 1 || col > kMaxCols) return;
    ++revision_;
    colTexts_[size_t(col - 1)] = std::string(text);
}

namespace {

// The ranges of a print area text; `invalid` counts the parts that are not
// ranges (blank parts, as after a trailing comma, count as nothing).
std::vector<RangeRef> parsePrintAreas(const std::string& text, int* invalid) {
    std::vector<RangeRef> areas;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find_first_of(",;", start);
        if (end == std::string::npos) end = text.size();
        std::string part = text.substr(start, end - start);
        part.erase(0, part.find_first_not_of(" \t"));
        part.erase(part.find_last_not_of(" \t") + 1);
        if (auto range = parseRangeRef(part))
            areas.push_back(*range);
        else if (!part.empty() && invalid)
            ++*invalid;
        start = end + 1;
    }
    return areas;
}

}  // namespace

std::vector<RangeRef> Sheet::printAreas() const {
    return parsePrintAreas(printArea_, nullptr);
}

bool Sheet::printAreaIsValid() const {
    return printAreaTextIsValid(printArea_);
}

bool printAreaTextIsValid(const std::string& text) {
    int invalid = 0;
    parsePrintAreas(text, &invalid);
    return invalid == 0;
}

}  // namespace engine
