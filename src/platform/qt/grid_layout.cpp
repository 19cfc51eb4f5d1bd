#include "platform/qt/grid_layout.h"

#include <algorithm>

namespace platform::qt {

namespace {

std::vector<GridLayout::Span> spans(int first, int count, int from, int limit, auto sizeOf) {
    std::vector<GridLayout::Span> out;
    for (int i = std::max(1, first), at = from; i <= count && at < limit; ++i) {
        const int size = sizeOf(i);
        if (size <= 0) continue;
        out.push_back({i, at, size});
        at += size;
    }
    return out;
}

// The span under a pixel, or where it would be past the last one.
int spanAt(const std::vector<GridLayout::Span>& spans, int pixel, int count) {
    if (spans.empty()) return 0;
    for (const GridLayout::Span& s : spans)
        if (pixel < s.end()) return s.index;
    return std::min(spans.back().index + 1, count);
}

int fullSpans(const std::vector<GridLayout::Span>& spans, int limit) {
    int n = 0;
    for (const GridLayout::Span& s : spans)
        if (s.end() <= limit) ++n;
    return std::max(1, n);
}

}  // namespace

GridLayout GridLayout::of(const GridPresentation& grid, const QRect& client) {
    GridLayout out;
    out.rowHeadingWidth = std::max(0, grid.rowHeadingWidth());
    out.colHeadingHeight = std::max(0, grid.colHeadingHeight());
    out.area = client.adjusted(out.rowHeadingWidth, out.colHeadingHeight, 0, 0);
    const GridCellRef top = grid.topLeft();
    const int right = out.area.left() + out.area.width(),
              bottom = out.area.top() + out.area.height();
    out.cols = spans(top.col, grid.colCount(), out.area.left(), right,
                     [&](int c) { return grid.colWidth(c); });
    out.rows = spans(top.row, grid.rowCount(), out.area.top(), bottom,
                     [&](int r) { return grid.rowHeight(r); });
    return out;
}

GridCellRef GridLayout::hit(QPoint at, const GridPresentation& grid) const {
    GridCellRef out{0, 0};
    if (at.y() >= area.top()) out.row = spanAt(rows, at.y(), grid.rowCount());
    if (at.x() >= area.left()) out.col = spanAt(cols, at.x(), grid.colCount());
    return out;
}

GridCellRef GridLayout::dragHit(QPoint at, GridCellRef press, const GridPresentation& grid) const {
    GridCellRef out = hit(at, grid);
    const GridCellRef top = grid.topLeft();
    const int firstRow = rows.empty() ? top.row : rows.front().index;
    const int firstCol = cols.empty() ? top.col : cols.front().index;
    if (out.row == 0) out.row = std::max(1, press.row == 0 ? firstRow : firstRow - 1);
    if (out.col == 0) out.col = std::max(1, press.col == 0 ? firstCol : firstCol - 1);
    return out;
}

QRect GridLayout::rangeRect(const GridRange& range) const {
    int left = -1, right = -1, top = -1, bottom = -1;
    for (const Span& c : cols) {
        if (c.index < range.left || c.index > range.right) continue;
        if (left < 0) left = c.start;
        right = c.end();
    }
    for (const Span& r : rows) {
        if (r.index < range.top || r.index > range.bottom) continue;
        if (top < 0) top = r.start;
        bottom = r.end();
    }
    if (left < 0 || top < 0) return {};
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

int GridLayout::fullRows() const {
    return fullSpans(rows, area.top() + area.height());
}
int GridLayout::fullCols() const {
    return fullSpans(cols, area.left() + area.width());
}

}  // namespace platform::qt
