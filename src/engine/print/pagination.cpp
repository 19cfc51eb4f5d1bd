/*
 * Cuts blocks of cells into printed pages. paginate splits each block's rows and columns
 * separately with splitBands, using the frame's body size as the room, then makes a page for each
 * pairing of a row band with a column band.
 */
#include "engine/print/pagination.h"

#include <algorithm>

namespace engine::print {

double PaperFrame::bodyWidth() const {
    // Dividing by the scale gives the room in unscaled sizes: at 50 percent a 500 wide body holds
    // 1000. A scale of zero or less counts as 100 percent.
    double scale = scalePercent > 0 ? scalePercent / 100.0 : 1.0;
    return std::max(0.0, paperWidth - marginLeft - marginRight) / scale;
}

double PaperFrame::bodyHeight() const {
    double scale = scalePercent > 0 ? scalePercent / 100.0 : 1.0;
    return std::max(0.0, paperHeight - marginTop - marginBottom) / scale;
}

std::vector<int> splitBands(int first, int last, double room, bool rows, const PageSource& source) {
    std::vector<int> starts;
    if (first > last) return starts;
    starts.push_back(first);
    double used = 0;
    for (int i = first; i <= last; ++i) {
        double size = rows ? source.rowHeight(i) : source.colWidth(i);
        bool forced = i > first && (rows ? source.rowBreakAt(i) : source.colBreakAt(i));
        bool full = used > 0 && used + size > room;
        if ((forced || full) && starts.back() != i) {
            starts.push_back(i);
            used = 0;
        }
        used += size;
    }
    return starts;
}

std::vector<Page> paginate(const PageSource& source, const std::vector<RangeRef>& blocks,
                           const PaperFrame& frame) {
    std::vector<Page> pages;
    for (size_t a = 0; a < blocks.size(); ++a) {
        const RangeRef& b = blocks[a];
        std::vector<int> rowStarts =
            splitBands(b.first.row, b.last.row, frame.bodyHeight(), true, source);
        std::vector<int> colStarts =
            splitBands(b.first.col, b.last.col, frame.bodyWidth(), false, source);
        auto rowEnd = [&](size_t i) {
            // Bands are kept only as starts: each ends just before the next, the last at the
            // block's end.
            return i + 1 < rowStarts.size() ? rowStarts[i + 1] - 1 : b.last.row;
        };
        auto colEnd = [&](size_t i) {
            return i + 1 < colStarts.size() ? colStarts[i + 1] - 1 : b.last.col;
        };
        auto add = [&](size_t r, size_t c) {
            Page page;
            // Numbering runs on across blocks, while area keeps the block's index. A block whose
            // first line lies past its last yields no pages.
            page.number = static_cast<int>(pages.size()) + 1;
            page.area = static_cast<int>(a);
            page.cells.first = {static_cast<int16_t>(rowStarts[r]),
                                static_cast<int16_t>(colStarts[c])};
            page.cells.last = {static_cast<int16_t>(rowEnd(r)), static_cast<int16_t>(colEnd(c))};
            pages.push_back(page);
        };
        if (frame.order == PageOrder::DownThenOver) {
            for (size_t c = 0; c < colStarts.size(); ++c)
                for (size_t r = 0; r < rowStarts.size(); ++r) add(r, c);
        } else {
            for (size_t r = 0; r < rowStarts.size(); ++r)
                for (size_t c = 0; c < colStarts.size(); ++c) add(r, c);
        }
    }
    return pages;
}

}  // namespace engine::print
