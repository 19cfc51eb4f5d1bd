#include <unordered_map>

#include "engine/model/sheet.h"

// Appearance changes over a range. Whole rows, whole columns and the whole
// sheet change their own level's style, so a formatted column costs nothing
// per empty cell; cells with a style of their own change with them.
namespace engine {

namespace {

// Runs `change` once per distinct source style.
class StyleChanger {
  public:
    StyleChanger(StyleTable& table, const std::function<void(Style&)>& change)
        : table_(table), change_(change) {}
    StyleId operator()(StyleId from) {
        auto found = done_.find(from);
        if (found != done_.end()) return found->second;
        Style style = table_.get(from);
        change_(style);
        StyleId to = table_.intern(style);
        done_.emplace(from, to);
        return to;
    }

  private:
    StyleTable& table_;
    const std::function<void(Style&)>& change_;
    std::unordered_map<StyleId, StyleId> done_;
};

}  // namespace

void Sheet::applyStyle(const RangeRef& range, const std::function<void(Style&)>& change) {
    StyleChanger changed(styles_, change);
    bool allCols = range.first.col == 1 && range.last.col == kMaxCols;
    bool allRows = range.first.row == 1 && range.last.row == kMaxRows;
    auto resolved = [&](StyleId id, StyleId fallback) {
        return id == kInheritStyle ? fallback : id;
    };
    // Counts a change only where a style is another one now.
    auto assign = [&](StyleId& slot, StyleId to) {
        if (slot == to) return;
        slot = to;
        ++revision_;
    };

    if (allRows && allCols) {
        assign(sheetStyle_, changed(sheetStyle_));
        for (StyleId& id : rowStyles_) {
            if (id != kInheritStyle) assign(id, changed(id));
        }
        for (StyleId& id : colStyles_) {
            if (id != kInheritStyle) assign(id, changed(id));
        }
        for (Row& row : rows_) {
            for (Cell& c : row.cells) {
                if (c.style_ != kInheritStyle) assign(c.style_, changed(c.style_));
            }
        }
        return;
    }
    if (allCols) {
        for (int r = range.first.row; r <= range.last.row; ++r) {
            StyleId& rs = rowStyles_[size_t(r - 1)];
            bool rowHadStyle = rs != kInheritStyle;
            assign(rs, changed(resolved(rs, sheetStyle_)));
            if (size_t(r) <= rows_.size()) {
                for (Cell& c : rows_[size_t(r - 1)].cells) {
                    if (c.style_ != kInheritStyle) assign(c.style_, changed(c.style_));
                }
            }
            if (rowHadStyle) continue;
            // Cells that showed their column's style keep it, changed.
            for (int col = 1; col <= kMaxCols; ++col) {
                StyleId cs = colStyles_[size_t(col - 1)];
                if (cs == kInheritStyle || cellStyle(r, col) != kInheritStyle) continue;
                assign(cellAt(r, col).style_, changed(cs));
            }
        }
        return;
    }
    if (allRows) {
        for (int col = range.first.col; col <= range.last.col; ++col) {
            StyleId& cs = colStyles_[size_t(col - 1)];
            assign(cs, changed(resolved(cs, sheetStyle_)));
            for (int r = 1; r <= kMaxRows; ++r) {
                StyleId rs = rowStyles_[size_t(r - 1)];
                Cell* c = findCell(r, col);
                if (c && c->style_ != kInheritStyle) {
                    assign(c->style_, changed(c->style_));
                } else if (rs != kInheritStyle) {
                    // The row's style would hide the column's change here.
                    assign(cellAt(r, col).style_, changed(rs));
                }
            }
        }
        return;
    }
    for (int r = range.first.row; r <= range.last.row; ++r) {
        StyleId rs = rowStyles_[size_t(r - 1)];
        for (int col = range.first.col; col <= range.last.col; ++col) {
            Cell& c = cellAt(r, col);
            StyleId from = resolved(
                c.style_, resolved(rs, resolved(colStyles_[size_t(col - 1)], sheetStyle_)));
            assign(c.style_, changed(from));
        }
    }
}

void Sheet::setBorder(const RangeRef& range, BorderLine outline, BorderLine innerHorizontal,
                      BorderLine innerVertical, bool shaded) {
    for (int r = range.first.row; r <= range.last.row; ++r) {
        for (int col = range.first.col; col <= range.last.col; ++col) {
            RangeRef one = RangeRef::cell(CellRef{int16_t(r), int16_t(col)});
            applyStyle(one, [&](Style& s) {
                s.borders.top = r == range.first.row ? outline : innerHorizontal;
                s.borders.bottom = r == range.last.row ? outline : innerHorizontal;
                s.borders.left = col == range.first.col ? outline : innerVertical;
                s.borders.right = col == range.last.col ? outline : innerVertical;
                s.shaded = shaded;
            });
        }
    }
}

}  // namespace engine
