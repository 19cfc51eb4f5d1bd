#include "engine/model/sheet_history.h"

#include <algorithm>
#include <vector>

#include "engine/model/sheet.h"

namespace engine {

// The parts of a sheet beside its cells that a change can touch. The
// selection is not among them: undo leaves it where the user has it.
struct SheetParts {
    StyleTable styles;
    StyleId sheetStyle = kDefaultStyle;
    std::vector<StyleId> rowStyles;
    std::array<StyleId, kMaxCols> colStyles{};
    std::array<int, kMaxCols> colWidths{};
    std::vector<std::pair<int16_t, int16_t>> rowHeights;
    std::vector<std::string> colTexts;
    SheetSettings settings;
    PageBreaks rowBreaks, colBreaks;
    PageSetup pageSetup;
    std::string printArea;
};

struct SheetHistory::Step {
    std::string label;
    struct Rows {
        std::size_t count = 0;                                   // rows the sheet stored
        std::vector<std::pair<int, std::vector<Cell>>> changed;  // (row index, cells)
    };
    Rows before, after;
    std::unique_ptr<SheetParts> partsBefore, partsAfter;  // when they changed
    std::size_t bytes = 0;
};

// Reads and writes the sheet's storage for the history.
class SheetHistoryAccess {
  public:
    static const std::vector<Cell>* row(const Sheet& s, std::size_t i) {
        return i < s.rows_.size() ? &s.rows_[i].cells : nullptr;
    }
    static std::size_t rowCount(const Sheet& s) { return s.rows_.size(); }

    static bool sameStyles(const StyleTable& a, const StyleTable& b) {
        // Styles are only ever added: when one table starts with the other,
        // every id of either sheet means the same in the larger one.
        const std::size_t n = std::min(a.size(), b.size());
        for (std::size_t i = 0; i < n; ++i)
            if (!(a.get(StyleId(i)) == b.get(StyleId(i)))) return false;
        return true;
    }
    static bool sameParts(const Sheet& a, const Sheet& b) {
        return sameStyles(a.styles_, b.styles_) && a.sheetStyle_ == b.sheetStyle_ &&
               a.rowStyles_ == b.rowStyles_ && a.colStyles_ == b.colStyles_ &&
               a.colWidths_ == b.colWidths_ && a.rowHeights_ == b.rowHeights_ &&
               a.colTexts_ == b.colTexts_ && a.settings_ == b.settings_ &&
               a.rowBreaks_ == b.rowBreaks_ && a.colBreaks_ == b.colBreaks_ &&
               a.pageSetup_ == b.pageSetup_ && a.printArea_ == b.printArea_;
    }
    static SheetParts parts(const Sheet& s) {
        return {s.styles_,   s.sheetStyle_, s.rowStyles_, s.colStyles_, s.colWidths_, s.rowHeights_,
                s.colTexts_, s.settings_,   s.rowBreaks_, s.colBreaks_, s.pageSetup_, s.printArea_};
    }
    static void setParts(Sheet& s, const SheetParts& p) {
        // A larger style table keeps serving the ids of a smaller one.
        if (!sameStyles(s.styles_, p.styles) || s.styles_.size() < p.styles.size())
            s.styles_ = p.styles;
        s.sheetStyle_ = p.sheetStyle;
        s.rowStyles_ = p.rowStyles;
        s.colStyles_ = p.colStyles;
        s.colWidths_ = p.colWidths;
        s.rowHeights_ = p.rowHeights;
        s.colTexts_ = p.colTexts;
        s.settings_ = p.settings;
        s.rowBreaks_ = p.rowBreaks;
        s.colBreaks_ = p.colBreaks;
        s.pageSetup_ = p.pageSetup;
        s.printArea_ = p.printArea;
    }
    static void setRows(Sheet& s, const SheetHistory::Step::Rows& rows) {
        if (s.rows_.size() < rows.count) s.rows_.resize(rows.count);
        for (const auto& [index, cells] : rows.changed) {
            if (std::size_t(index) >= s.rows_.size()) s.rows_.resize(std::size_t(index) + 1);
            s.rows_[std::size_t(index)].cells = cells;
        }
        s.rows_.resize(rows.count);
    }
    // After rows were put back: the links between formulas follow them; the
    // values are the ones the cells held, so nothing is computed.
    static void relink(Sheet& s) {
        s.rebuildDependencies();
        s.dirty_.clear();
        for (std::size_t r = 0; r < s.rows_.size(); ++r)
            for (const Cell& c : s.rows_[r].cells)
                if (c.flags_ & Cell::kDirty) s.dirty_.push_back(Sheet::keyOf(int(r + 1), c.col()));
    }
    static bool sameCell(const Cell& a, const Cell& b) {
        if (a.kind_ != b.kind_ || a.col_ != b.col_ || a.style_ != b.style_ ||
            (a.flags_ & ~Cell::kDirty) != (b.flags_ & ~Cell::kDirty) || a.entry_ != b.entry_ ||
            !(a.value_ == b.value_))
            return false;
        return !a.formula_ || a.entry() == b.entry();
    }
    static std::size_t cellBytes(const Cell& c) {
        std::size_t bytes = sizeof(Cell);
        if (c.entry_.capacity() > 15) bytes += c.entry_.capacity() + 1;
        if (c.value_.isText()) bytes += c.value_.asText().capacity() + 1 + 16;
        if (c.formula_) bytes += sizeof(Formula) + c.formula_->heapBytes();
        return bytes;
    }
};

namespace {

using Access = SheetHistoryAccess;

bool sameRow(const std::vector<Cell>* a, const std::vector<Cell>* b) {
    const std::size_t na = a ? a->size() : 0, nb = b ? b->size() : 0;
    if (na != nb) return false;
    for (std::size_t i = 0; i < na; ++i)
        if (!Access::sameCell((*a)[i], (*b)[i])) return false;
    return true;
}

std::size_t rowsBytes(const SheetHistory::Step::Rows& rows) {
    std::size_t bytes = sizeof rows;
    for (const auto& [index, cells] : rows.changed) {
        bytes += sizeof index + sizeof cells;
        for (const Cell& c : cells) bytes += Access::cellBytes(c);
    }
    return bytes;
}

std::size_t partsBytes(const SheetParts& p) {
    std::size_t bytes = sizeof p + p.rowStyles.size() * sizeof(StyleId) +
                        p.styles.size() * (sizeof(Style) + 32) +
                        p.rowHeights.size() * sizeof(p.rowHeights[0]) + p.printArea.size();
    for (const auto& t : p.colTexts) bytes += sizeof t + (t.capacity() > 15 ? t.capacity() : 0);
    return bytes;
}

}  // namespace

SheetHistory::SheetHistory(std::size_t budget) : budget_(budget) {}
SheetHistory::~SheetHistory() = default;
SheetHistory::SheetHistory(SheetHistory&&) noexcept = default;
SheetHistory& SheetHistory::operator=(SheetHistory&&) noexcept = default;

bool SheetHistory::record(const Sheet& before, const Sheet& after, std::string label) {
    auto step = std::make_unique<Step>();
    step->label = std::move(label);
    step->before.count = Access::rowCount(before);
    step->after.count = Access::rowCount(after);
    const std::size_t rows = std::max(step->before.count, step->after.count);
    for (std::size_t i = 0; i < rows; ++i) {
        const std::vector<Cell>* was = Access::row(before, i);
        const std::vector<Cell>* is = Access::row(after, i);
        if (sameRow(was, is)) continue;
        step->before.changed.emplace_back(int(i), was ? *was : std::vector<Cell>{});
        step->after.changed.emplace_back(int(i), is ? *is : std::vector<Cell>{});
    }
    if (!Access::sameParts(before, after)) {
        step->partsBefore = std::make_unique<SheetParts>(Access::parts(before));
        step->partsAfter = std::make_unique<SheetParts>(Access::parts(after));
    }
    if (step->before.changed.empty() && !step->partsBefore &&
        step->before.count == step->after.count)
        return false;
    step->bytes = sizeof(Step) + step->label.size() + rowsBytes(step->before) +
                  rowsBytes(step->after) +
                  (step->partsBefore ? partsBytes(*step->partsBefore) * 2 : 0);
    for (const auto& s : undone_) bytes_ -= s->bytes;
    undone_.clear();
    bytes_ += step->bytes;
    done_.push_back(std::move(step));
    keepWithinBudget();
    return true;
}

bool SheetHistory::undo(Sheet& sheet) {
    if (done_.empty()) return false;
    const Step& step = *done_.back();
    if (step.partsBefore) Access::setParts(sheet, *step.partsBefore);
    Access::setRows(sheet, step.before);
    Access::relink(sheet);
    undone_.push_back(std::move(done_.back()));
    done_.pop_back();
    return true;
}

bool SheetHistory::redo(Sheet& sheet) {
    if (undone_.empty()) return false;
    const Step& step = *undone_.back();
    if (step.partsAfter) Access::setParts(sheet, *step.partsAfter);
    Access::setRows(sheet, step.after);
    Access::relink(sheet);
    done_.push_back(std::move(undone_.back()));
    undone_.pop_back();
    return true;
}

void SheetHistory::clear() {
    done_.clear();
    undone_.clear();
    bytes_ = 0;
}

std::string SheetHistory::undoLabel() const {
    return done_.empty() ? "" : done_.back()->label;
}

std::string SheetHistory::redoLabel() const {
    return undone_.empty() ? "" : undone_.back()->label;
}

void SheetHistory::keepWithinBudget() {
    while (bytes_ > budget_ && done_.size() > 1) {
        bytes_ -= done_.front()->bytes;
        done_.pop_front();
    }
}

}  // namespace engine
