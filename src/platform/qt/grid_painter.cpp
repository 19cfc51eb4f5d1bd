#include "platform/qt/grid_painter.h"

#include <QRegion>
#include <algorithm>
#include <functional>

#include "platform/core/cell_text_fit.h"
#include "platform/qt/dialog_units.h"

namespace platform::qt {

namespace {

const QColor kGridline(0xD4, 0xD4, 0xD4);
const QColor kHeadingFace(0xF0, 0xF0, 0xF0);
const QColor kHeadingChosen(0xD6, 0xE2, 0xF2);
const QColor kHeadingLine(0xBE, 0xBE, 0xBE);
const QColor kHeadingText(0x33, 0x33, 0x33);
const QColor kAccent(0x1E, 0x5A, 0xA8);
const QColor kSelection(0x1E, 0x5A, 0xA8, 0x30);
constexpr std::size_t kCachedTextLimit = 4000;
// How far left of the shown columns a running-on text is looked for.
constexpr int kLeadInColumns = 8;

QColor colorOf(GridColor c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// A frame `thickness` pixels wide inside `outer`.
void frame(QPainter& p, const QRect& outer, int thickness, const QColor& color) {
    const int t = std::min({thickness, outer.width(), outer.height()});
    if (t <= 0) return;
    p.fillRect(outer.left(), outer.top(), outer.width(), t, color);
    p.fillRect(outer.left(), outer.bottom() - t + 1, outer.width(), t, color);
    p.fillRect(outer.left(), outer.top(), t, outer.height(), color);
    p.fillRect(outer.right() - t + 1, outer.top(), t, outer.height(), color);
}

// One border side along the pixel line from `from` to `to` (a row or a
// column of pixels); wider lines grow to both sides of it.
void drawBorder(QPainter& p, const GridLine& line, QPoint from, QPoint to, const QColor& under) {
    if (line.style == GridLineStyle::None) return;
    const bool vertical = from.x() == to.x();
    const QColor color = colorOf(line.color);
    auto strip = [&](int offset, int width, const QColor& c) {
        if (vertical)
            p.fillRect(from.x() + offset, from.y(), width, to.y() - from.y() + 1, c);
        else
            p.fillRect(from.x(), from.y() + offset, to.x() - from.x() + 1, width, c);
    };
    switch (line.style) {
        case GridLineStyle::Thin:
            strip(0, 1, color);
            return;
        case GridLineStyle::Medium:
            strip(-1, 2, color);
            return;
        case GridLineStyle::Thick:
            strip(-1, 3, color);
            return;
        case GridLineStyle::Double:
            strip(-1, 3, under);
            strip(-1, 1, color);
            strip(1, 1, color);
            return;
        default:
            break;
    }
    QPen pen(color, 0);
    pen.setCapStyle(Qt::FlatCap);
    pen.setDashPattern(line.style == GridLineStyle::Dashed   ? QList<qreal>{4, 2}
                       : line.style == GridLineStyle::Dotted ? QList<qreal>{2, 2}
                                                             : QList<qreal>{1, 1});
    p.setPen(pen);
    p.drawLine(from, to);
}

}  // namespace

QFont GridPainter::qtFontOf(const GridFont& f) {
    QFont font = resourceFont(QString::fromStdString(f.face), 10);
    font.setPointSizeF(f.pointSize > 0 ? f.pointSize : 10);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    font.setStrikeOut(f.strikeOut);
    return font;
}

GridPainter::Font& GridPainter::font(const GridFont& key) {
    GridFont plain = key;
    plain.color = 0;  // the pen, not the font
    for (Font& f : fonts_)
        if (f.key == plain) return f;
    return fonts_.emplace_back(plain, qtFontOf(plain));
}

GridPainter::Text GridPainter::text(Font& font, const QString& s) {
    auto it = font.texts.find(s);
    if (it != font.texts.end()) {
        recent_.splice(recent_.begin(), recent_, it->used);
        return *it;
    }
    // The least recently drawn text makes room, one at a time, so that no
    // paint pays for clearing many.
    if (recent_.size() >= kCachedTextLimit) {
        auto& [owner, key] = recent_.back();
        owner->texts.remove(key);
        recent_.pop_back();
    }
    recent_.emplace_front(&font, s);
    Text t;
    t.text.setText(s);
    t.text.setTextFormat(Qt::PlainText);
    t.text.setPerformanceHint(QStaticText::AggressiveCaching);
    t.text.prepare(QTransform(), font.font);
    t.width = font.metrics.horizontalAdvance(s);
    t.used = recent_.begin();
    font.texts.insert(s, t);
    return t;
}

void GridPainter::paint(QPainter& p, const GridPresentation& grid, const GridLayout& layout) {
    p.fillRect(layout.area, colorOf(grid.backColor()));
    p.save();
    p.setClipRect(layout.area);
    paintCells(p, grid, layout);
    paintSelection(p, grid, layout);
    p.restore();
    paintHeadings(p, grid, layout);
    // The editor last: it may be editing a column heading's text.
    p.save();
    p.setClipRect(layout.area.adjusted(0, -layout.colHeadingHeight, 0, 0));
    paintEditor(p, grid, layout);
    p.restore();
}

// A shown cell: what the presentation says and where its text goes.
struct GridPainter::Shown {
    GridCell cell;
    QRect rect;     // the cell, its gridline pixels at the right and bottom included
    QRect textBox;  // where the text goes; wider when it runs on
    QString text;   // as drawn
    Font* font = nullptr;
    Text laid;  // shared with the cache
    bool wrapped = false;
    bool coveredRight = false;  // a text runs over the line at its right
};

void GridPainter::paintCells(QPainter& p, const GridPresentation& grid, const GridLayout& layout) {
    const std::size_t nc = layout.cols.size(), nr = layout.rows.size();
    if (!nc || !nr) return;
    const bool gridlines = grid.switches().gridlines;
    const QColor back = colorOf(grid.backColor());

    std::vector<Shown> shown(nc * nr);
    for (std::size_t ri = 0; ri < nr; ++ri) {
        const GridLayout::Span& row = layout.rows[ri];
        for (std::size_t ci = 0; ci < nc; ++ci) {
            const GridLayout::Span& col = layout.cols[ci];
            Shown& s = shown[ri * nc + ci];
            s.cell = grid.cell(row.index, col.index);
            s.rect = QRect(col.start, row.start, col.size, row.size);
        }
    }

    // Texts, fitted to their cells (platform/core/cell_text_fit.h).
    auto fit = [&](Shown& s, const std::function<double(int)>& runOnRoom) {
        const CellTextKind kind{s.cell.hAlign == GridHAlign::Fill, s.cell.numeric, s.cell.overflow,
                                s.cell.wrap};
        const CellTextFit fitted = fitCellText(
            s.cell.text, kind, s.textBox.width(), runOnRoom,
            [&](const std::string& t) { return text(*s.font, QString::fromStdString(t)).width; });
        s.laid = text(*s.font, QString::fromStdString(fitted.text));
        return fitted.columns;
    };
    // A text that runs on over the shown cells of row `ri` up to column
    // `last` covers the gridlines between them.
    auto runOnTo = [&](Shown& s, std::size_t ri, std::size_t from, std::size_t last) {
        for (std::size_t c = from; c < last; ++c) shown[ri * nc + c].coveredRight = true;
        s.textBox.setRight(shown[ri * nc + last].rect.right() - 3);
    };
    // The room the shown column `c` of row `ri` gives a text running on.
    auto shownRoom = [&](std::size_t ri, std::size_t c) -> double {
        if (c >= nc || !shown[ri * nc + c].cell.text.empty()) return -1;
        return shown[ri * nc + c].rect.width();
    };
    for (std::size_t ri = 0; ri < nr; ++ri) {
        for (std::size_t ci = 0; ci < nc; ++ci) {
            Shown& s = shown[ri * nc + ci];
            if (s.cell.text.empty()) continue;
            s.font = &font(s.cell.font);
            s.text = QString::fromStdString(s.cell.text);
            s.textBox = s.rect.adjusted(2, 1, -3, -2);
            s.wrapped = s.cell.wrap;
            if (s.wrapped) continue;
            const int columns = fit(s, [&](int i) { return shownRoom(ri, ci + i); });
            if (columns > 1) runOnTo(s, ri, ci, ci + columns - 1);
        }
    }
    // Texts of cells left of the shown columns that run on into them.
    std::vector<Shown> leadIns;
    const GridLayout::Span& first = layout.cols.front();
    for (std::size_t ri = 0; first.index > 1 && ri < nr; ++ri) {
        if (!shown[ri * nc].cell.text.empty()) continue;
        const GridLayout::Span& row = layout.rows[ri];
        int x = first.start;
        std::vector<int> between;  // widths of the empty columns passed, left to right
        for (int c = first.index - 1; c >= std::max(1, first.index - kLeadInColumns); --c) {
            const int w = grid.colWidth(c);
            x -= w;
            if (w <= 0) continue;
            GridCell cell = grid.cell(row.index, c);
            if (cell.text.empty()) {
                between.insert(between.begin(), w);
                continue;
            }
            if (!cell.overflow || cell.wrap) break;
            Shown s;
            s.cell = std::move(cell);
            s.rect = QRect(x, row.start, w, row.size);
            s.font = &font(s.cell.font);
            s.text = QString::fromStdString(s.cell.text);
            s.textBox = s.rect.adjusted(2, 1, -3, -2);
            const int passed = int(between.size());
            const int columns = fit(s, [&](int i) -> double {
                return i <= passed ? between[i - 1] : shownRoom(ri, std::size_t(i - 1 - passed));
            });
            const int reached = columns - 1 - passed;  // shown columns the text runs into
            if (reached <= 0) break;                   // it ends before them
            runOnTo(s, ri, 0, std::size_t(reached - 1));
            leadIns.push_back(std::move(s));
            break;
        }
    }

    // Gridlines under the backgrounds: a filled cell hides its own.
    if (gridlines) {
        QList<QLine> lines;
        lines.reserve(int(nc * nr + nr));
        const int left = layout.cols.front().start, right = layout.cols.back().end() - 1;
        for (std::size_t ri = 0; ri < nr; ++ri) {
            const GridLayout::Span& row = layout.rows[ri];
            lines.append(QLine(left, row.end() - 1, right, row.end() - 1));
            for (std::size_t ci = 0; ci < nc; ++ci) {
                const Shown& s = shown[ri * nc + ci];
                if (!s.coveredRight)
                    lines.append(
                        QLine(s.rect.right(), s.rect.top(), s.rect.right(), s.rect.bottom()));
            }
        }
        p.setPen(QPen(kGridline, 0));
        p.drawLines(lines);
    }
    for (const Shown& s : shown) {
        if (s.cell.background != kGridNoColor) p.fillRect(s.rect, colorOf(s.cell.background));
        if (s.cell.shaded) p.fillRect(s.rect, QBrush(QColor(0, 0, 0, 70), Qt::Dense6Pattern));
    }

    const QFont* current = nullptr;
    GridColor pen = kGridNoColor;
    auto drawText = [&](const Shown& s) {
        if (!s.font) return;
        if (current != &s.font->font) p.setFont(*(current = &s.font->font));
        if (pen != s.cell.font.color) p.setPen(colorOf(pen = s.cell.font.color));
        const QRect& box = s.textBox;
        const QRect clip = box.adjusted(-2, -1, 3, 2);
        if (s.wrapped) {
            int flags =
                Qt::TextWordWrap | (s.cell.vAlign == GridVAlign::Top      ? Qt::AlignTop
                                    : s.cell.vAlign == GridVAlign::Center ? Qt::AlignVCenter
                                                                          : Qt::AlignBottom);
            flags |= s.cell.hAlign == GridHAlign::Center  ? Qt::AlignHCenter
                     : s.cell.hAlign == GridHAlign::Right ? Qt::AlignRight
                                                          : Qt::AlignLeft;
            p.save();
            p.setClipRect(clip, Qt::IntersectClip);
            p.drawText(box, flags, s.text);
            p.restore();
            return;
        }
        const int width = s.laid.width, height = s.font->metrics.height();
        int x = box.left();
        if (s.cell.hAlign == GridHAlign::Right) x = box.right() + 1 - width;
        if (s.cell.hAlign == GridHAlign::Center) x = box.left() + (box.width() - width) / 2;
        int y = box.bottom() + 1 - height;
        if (s.cell.vAlign == GridVAlign::Top) y = box.top();
        if (s.cell.vAlign == GridVAlign::Center) y = box.top() + (box.height() - height) / 2;
        const bool spills = width > box.width() || height > box.height();
        if (spills) {
            p.save();
            p.setClipRect(clip, Qt::IntersectClip);
        }
        p.drawStaticText(x, y, s.laid.text);
        if (spills) p.restore();
    };
    for (const Shown& s : shown) drawText(s);
    for (const Shown& s : leadIns) drawText(s);

    // Borders over everything: a side lies on the pixels between two cells.
    for (const Shown& s : shown) {
        const GridBorders& b = s.cell.borders;
        const QRect& r = s.rect;
        const QColor under = s.cell.background != kGridNoColor ? colorOf(s.cell.background) : back;
        drawBorder(p, b.top, {r.left() - 1, r.top() - 1}, {r.right(), r.top() - 1}, under);
        drawBorder(p, b.bottom, {r.left() - 1, r.bottom()}, {r.right(), r.bottom()}, under);
        drawBorder(p, b.left, {r.left() - 1, r.top() - 1}, {r.left() - 1, r.bottom()}, under);
        drawBorder(p, b.right, {r.right(), r.top() - 1}, {r.right(), r.bottom()}, under);
    }
}

void GridPainter::paintSelection(QPainter& p, const GridPresentation& grid,
                                 const GridLayout& layout) {
    const QRect active = layout.cellRect(grid.activeCell());
    // The outer edge of a cell rectangle: one pixel past its top-left too.
    auto outer = [](const QRect& r) { return r.adjusted(-1, -1, 0, 0); };
    for (const GridRange& range : grid.selection()) {
        if (range.top == range.bottom && range.left == range.right) continue;
        const QRect r = layout.rangeRect(range);
        if (r.isEmpty()) continue;
        for (const QRect& part : QRegion(r).subtracted(QRegion(active)))
            p.fillRect(part, kSelection);
        frame(p, outer(r), 1, kAccent);
    }
    if (!active.isEmpty() && !grid.editor().active)
        frame(p, outer(active).adjusted(-1, -1, 1, 1), 3, kAccent);
}

void GridPainter::paintEditor(QPainter& p, const GridPresentation& grid, const GridLayout& layout) {
    const GridEditor ed = grid.editor();
    if (!ed.active) return;
    // Row 0: the text of a column heading.
    const bool heading = ed.cell.row == 0;
    QRect r = heading ? QRect() : layout.cellRect(ed.cell);
    if (heading) {
        for (const GridLayout::Span& c : layout.cols)
            if (c.index == ed.cell.col)
                r = QRect(c.start, layout.area.top() - layout.colHeadingHeight, c.size,
                          layout.colHeadingHeight);
    }
    if (r.isEmpty() || (heading && !layout.colHeadingHeight)) return;
    GridCell cell = grid.cell(ed.cell.row, ed.cell.col);
    if (heading) cell.font = grid.headingFont();
    Font& f = font(cell.font);
    const QString text = QString::fromStdString(ed.text);
    const QString before = QString::fromStdString(
        ed.text.substr(0, std::min<std::size_t>(std::max(0, ed.caret), ed.text.size())));
    const int textWidth = f.metrics.horizontalAdvance(text);
    r.setRight(std::min(std::max(r.right(), r.left() + textWidth + 8), layout.area.right()));
    r.setBottom(std::max(r.bottom(), r.top() + f.metrics.height() + 2));
    const QRect box = r.adjusted(3, 1, -3, -1);
    // Keeps the caret in sight when the text is wider than the box.
    const int caretAt = f.metrics.horizontalAdvance(before);
    const int shift = std::max(0, caretAt - box.width() + 1);
    p.fillRect(r, Qt::white);
    frame(p, r.adjusted(-1, -1, 1, 1), 2, kAccent);
    p.save();
    p.setClipRect(box.adjusted(0, 0, 1, 0), Qt::IntersectClip);
    p.setFont(f.font);
    p.setPen(colorOf(cell.font.color));
    const int y = box.top() + (box.height() - f.metrics.height()) / 2;
    p.drawText(QPoint(box.left() - shift, y + f.metrics.ascent()), text);
    p.fillRect(box.left() - shift + caretAt, y, 1, f.metrics.height(), Qt::black);
    p.restore();
}

void GridPainter::paintHeadings(QPainter& p, const GridPresentation& grid,
                                const GridLayout& layout) {
    const int headW = layout.rowHeadingWidth, headH = layout.colHeadingHeight;
    if (!headW && !headH) return;
    const std::vector<GridRange> selection = grid.selection();
    auto colChosen = [&](int c) {
        return std::any_of(selection.begin(), selection.end(),
                           [c](const GridRange& r) { return c >= r.left && c <= r.right; });
    };
    auto rowChosen = [&](int row) {
        return std::any_of(selection.begin(), selection.end(),
                           [row](const GridRange& r) { return row >= r.top && row <= r.bottom; });
    };
    Font& f = font(grid.headingFont());
    p.setFont(f.font);
    p.setPen(kHeadingText);
    auto heading = [&](const QRect& r, const std::string& label, bool chosen) {
        p.fillRect(r, chosen ? kHeadingChosen : kHeadingFace);
        p.fillRect(r.right(), r.top(), 1, r.height(), kHeadingLine);
        p.fillRect(r.left(), r.bottom(), r.width(), 1, kHeadingLine);
        if (chosen)
            p.fillRect(headH && r.top() < layout.area.top()
                           ? QRect(r.left(), r.bottom() - 1, r.width(), 2)
                           : QRect(r.right() - 1, r.top(), 2, r.height()),
                       kAccent);
        if (label.empty()) return;
        const Text t = text(f, QString::fromStdString(label));
        p.save();
        p.setClipRect(r.adjusted(0, 0, -1, -1));
        p.drawStaticText(r.left() + (r.width() - 1 - t.width) / 2,
                         r.top() + (r.height() - 1 - f.metrics.height()) / 2, t.text);
        p.restore();
    };
    const QRect& area = layout.area;
    if (headH) {
        p.fillRect(QRect(area.left(), area.top() - headH, area.width(), headH), kHeadingFace);
        for (const GridLayout::Span& c : layout.cols)
            heading(QRect(c.start, area.top() - headH, c.size, headH), grid.colHeading(c.index),
                    colChosen(c.index));
    }
    if (headW) {
        p.fillRect(QRect(area.left() - headW, area.top(), headW, area.height()), kHeadingFace);
        for (const GridLayout::Span& r : layout.rows)
            heading(QRect(area.left() - headW, r.start, headW, r.size), grid.rowHeading(r.index),
                    rowChosen(r.index));
    }
    if (headW && headH)
        heading(QRect(area.left() - headW, area.top() - headH, headW, headH), {}, false);
}

}  // namespace platform::qt
