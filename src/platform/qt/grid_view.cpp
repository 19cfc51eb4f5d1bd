#include "platform/qt/grid_view.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include "platform/core/application.h"
#include "platform/core/key_state.h"
#include "platform/qt/dialog_units.h"
#include "platform/qt/input_router.h"

namespace platform::qt {

namespace {

QColor colorOf(GridColor c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

QFont fontOf(const GridFont& f) {
    QFont font = resourceFont(QString::fromStdString(f.face), 10);
    font.setPointSizeF(f.pointSize > 0 ? f.pointSize : 10);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    font.setStrikeOut(f.strikeOut);
    return font;
}

const QColor kHeadingFace(0xE4, 0xE4, 0xE4);
const QColor kGridline(0xC8, 0xC8, 0xC8);
const QColor kSelection(0x33, 0x66, 0xCC, 0x40);

// Draws one border line along a cell edge.
void drawBorder(QPainter& p, const GridLine& line, QPointF a, QPointF b, bool vertical) {
    if (line.style == GridLineStyle::None) return;
    QPen pen(colorOf(line.color));
    pen.setCapStyle(Qt::SquareCap);
    double width = 1;
    switch (line.style) {
        case GridLineStyle::Medium:
            width = 2;
            break;
        case GridLineStyle::Thick:
            width = 3;
            break;
        case GridLineStyle::Dashed:
            pen.setStyle(Qt::DashLine);
            break;
        case GridLineStyle::Dotted:
        case GridLineStyle::Hair:
            pen.setStyle(Qt::DotLine);
            break;
        default:
            break;
    }
    pen.setWidthF(width);
    p.setPen(pen);
    if (line.style == GridLineStyle::Double) {
        QPointF off = vertical ? QPointF(1, 0) : QPointF(0, 1);
        p.drawLine(a - off, b - off);
        p.drawLine(a + off, b + off);
        return;
    }
    p.drawLine(a, b);
}

class GridWidget : public QWidget, public View {
  public:
    GridWidget(const TVbxControl& control, QWidget* parent)
        : QWidget(parent), handle_(control.GetHandle()) {
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_OpaquePaintEvent);
        vbar_ = new QScrollBar(Qt::Vertical, this);
        hbar_ = new QScrollBar(Qt::Horizontal, this);
        for (QScrollBar* bar : {vbar_, hbar_}) {
            bar->setFocusPolicy(Qt::NoFocus);
            connect(bar, &QScrollBar::valueChanged, this, [this] { scrolledByUser(); });
        }
    }
    QWidget* widget() override { return this; }

    void sync(const TWindow&, WindowChange what) override {
        if (what == WindowChange::Paint || what == WindowChange::Content ||
            what == WindowChange::Geometry) {
            placeScrollBars();
            update();
        }
    }

  protected:
    void resizeEvent(QResizeEvent*) override { placeScrollBars(); }

    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        GridPresentation* g = grid();
        if (!g) {
            p.fillRect(rect(), palette().base());
            return;
        }
        const QRect area = cellArea();
        p.fillRect(rect(), palette().window());
        p.fillRect(area, colorOf(g->backColor()));
        const GridSwitches sw = g->switches();
        const GridCellRef tl = g->topLeft();
        const int headW = g->rowHeadingWidth(), headH = g->colHeadingHeight();

        // Visible columns and rows with their pixel edges.
        std::vector<std::pair<int, int>> cols, rows;  // index, start
        for (int c = std::max(1, tl.col), x = area.left(); c <= g->colCount() && x < area.right();
             ++c) {
            int w = g->colWidth(c);
            if (w <= 0) continue;
            cols.push_back({c, x});
            x += w;
        }
        for (int r = std::max(1, tl.row), y = area.top(); r <= g->rowCount() && y < area.bottom();
             ++r) {
            int h = g->rowHeight(r);
            if (h <= 0) continue;
            rows.push_back({r, y});
            y += h;
        }

        p.save();
        p.setClipRect(area);
        // Each shown cell once; backgrounds first, then texts (which may run
        // on over empty neighbours), then borders over both.
        std::vector<GridCell> cells;
        cells.reserve(rows.size() * cols.size());
        for (auto [r, y] : rows)
            for (auto [c, x] : cols) cells.push_back(g->cell(r, c));
        for (int pass = 0; pass < 3; ++pass) {
            for (std::size_t ri = 0; ri < rows.size(); ++ri) {
                const auto [r, y] = rows[ri];
                const GridCell* rowCells = &cells[ri * cols.size()];
                for (std::size_t ci = 0; ci < cols.size(); ++ci) {
                    const auto [c, x] = cols[ci];
                    const QRect box(x, y, g->colWidth(c), g->rowHeight(r));
                    if (pass == 0) paintBackground(p, rowCells[ci], box, sw.gridlines);
                    if (pass == 1) paintText(p, *g, rowCells, box, cols, ci);
                    if (pass == 2) paintBorders(p, rowCells[ci].borders, box);
                }
            }
        }
        paintSelection(p, *g, cols, rows);
        paintEditor(p, *g, cols, rows);
        p.restore();

        // Headings.
        p.setFont(fontOf(g->headingFont()));
        if (headH > 0) {
            for (auto [c, x] : cols)
                paintHeading(p, QRect(x, area.top() - headH, g->colWidth(c), headH),
                             QString::fromStdString(g->colHeading(c)));
        }
        if (headW > 0) {
            for (auto [r, y] : rows)
                paintHeading(p, QRect(area.left() - headW, y, headW, g->rowHeight(r)),
                             QString::fromStdString(g->rowHeading(r)));
        }
        if (headW > 0 && headH > 0)
            paintHeading(p, QRect(area.left() - headW, area.top() - headH, headW, headH), {});
    }

    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton) return;
        pressed_ = true;
        lastHit_ = hit(e->position().toPoint());
        post(gridMouseMessage(handle_, GridMouse::Press, lastHit_.row, lastHit_.col, shiftOf(e)));
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (!pressed_) return;
        GridCellRef at = hit(e->position().toPoint());
        if (at == lastHit_) return;
        lastHit_ = at;
        post(gridMouseMessage(handle_, GridMouse::Drag, at.row, at.col, shiftOf(e)));
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton || !pressed_) return;
        pressed_ = false;
        GridCellRef at = hit(e->position().toPoint());
        post(gridMouseMessage(handle_, GridMouse::Release, at.row, at.col, shiftOf(e)));
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton) return;
        GridCellRef at = hit(e->position().toPoint());
        post(gridDoubleClickMessage(handle_, at.row, at.col));
    }
    void wheelEvent(QWheelEvent* e) override {
        GridPresentation* g = grid();
        if (!g) return;
        // Three rows a notch; sideways (or with Shift) a column a notch.
        QPoint delta = e->angleDelta();
        if (e->modifiers() & Qt::ShiftModifier) delta = QPoint(delta.y(), 0);
        wheelRows_ += delta.y();
        wheelCols_ += delta.x();
        const int rows = wheelRows_ / 40, cols = wheelCols_ / 120;
        wheelRows_ -= rows * 40;
        wheelCols_ -= cols * 120;
        if (rows == 0 && cols == 0) return;
        const GridCellRef tl = g->topLeft();
        post(gridScrollMessage(handle_, std::max(1, tl.row - rows), std::max(1, tl.col - cols)));
    }

  private:
    GridPresentation* grid() const {
        auto* control = dynamic_cast<TVbxControl*>(WindowFromHandle(handle_));
        return control ? gridOf(*control) : nullptr;
    }
    static void post(Message msg) { PostMessage(std::move(msg)); }
    static ShiftState shiftOf(QMouseEvent* e) { return shiftStateOf(e->modifiers()); }

    // Where cells go: inside the headings and the scroll bars.
    QRect cellArea() const {
        GridPresentation* g = grid();
        QRect r = rect();
        if (!g) return r;
        r.setLeft(g->rowHeadingWidth());
        r.setTop(g->colHeadingHeight());
        if (!vbar_->isHidden()) r.setRight(vbar_->x() - 1);
        if (!hbar_->isHidden()) r.setBottom(hbar_->y() - 1);
        return r;
    }

    GridCellRef hit(QPoint at) const {
        GridPresentation* g = grid();
        if (!g) return {};
        const QRect area = cellArea();
        GridCellRef ref = g->topLeft();
        GridCellRef out{0, 0};
        if (at.y() >= area.top()) {
            int y = area.top(), r = std::max(1, ref.row);
            for (; r <= g->rowCount(); ++r) {
                y += g->rowHeight(r);
                if (at.y() < y) break;
            }
            out.row = std::min(r, g->rowCount());
        }
        if (at.x() >= area.left()) {
            int x = area.left(), c = std::max(1, ref.col);
            for (; c <= g->colCount(); ++c) {
                x += g->colWidth(c);
                if (at.x() < x) break;
            }
            out.col = std::min(c, g->colCount());
        }
        return out;
    }

    void placeScrollBars() {
        GridPresentation* g = grid();
        if (!g) return;
        const GridSwitches sw = g->switches();
        const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        vbar_->setVisible(sw.vScrollBar);
        hbar_->setVisible(sw.hScrollBar);
        const int right = sw.vScrollBar ? extent : 0, bottom = sw.hScrollBar ? extent : 0;
        vbar_->setGeometry(width() - extent, 0, extent, height() - bottom);
        hbar_->setGeometry(0, height() - extent, width() - right, extent);
        syncing_ = true;
        const GridCellRef tl = g->topLeft();
        vbar_->setRange(1, std::max(1, g->rowCount()));
        vbar_->setPageStep(20);
        vbar_->setValue(tl.row);
        hbar_->setRange(1, std::max(1, g->colCount()));
        hbar_->setPageStep(5);
        hbar_->setValue(tl.col);
        syncing_ = false;
    }

    void scrolledByUser() {
        if (syncing_) return;
        post(gridScrollMessage(handle_, vbar_->value(), hbar_->value()));
    }

    void paintHeading(QPainter& p, const QRect& r, const QString& text) {
        p.fillRect(r, kHeadingFace);
        p.setPen(QColor(0xA0, 0xA0, 0xA0));
        p.drawLine(r.topRight(), r.bottomRight());
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.setPen(Qt::black);
        p.drawText(r, Qt::AlignCenter, text);
    }

    static void paintBackground(QPainter& p, const GridCell& cell, const QRect& r, bool gridlines) {
        if (cell.background != kGridNoColor) p.fillRect(r, colorOf(cell.background));
        if (cell.shaded) p.fillRect(r, QBrush(QColor(0, 0, 0, 60), Qt::Dense6Pattern));
        if (gridlines) {
            p.setPen(kGridline);
            p.drawLine(r.topRight(), r.bottomRight());
            p.drawLine(r.bottomLeft(), r.bottomRight());
        }
    }

    // rowCells: the shown cells of the row, in the order of cols.
    static void paintText(QPainter& p, GridPresentation& g, const GridCell* rowCells,
                          const QRect& r, const std::vector<std::pair<int, int>>& cols,
                          std::size_t index) {
        const GridCell& cell = rowCells[index];
        if (cell.text.empty()) return;
        QFont font = fontOf(cell.font);
        p.setFont(font);
        p.setPen(colorOf(cell.font.color));
        QString text = QString::fromStdString(cell.text);
        QRect box = r.adjusted(2, 1, -2, -1);
        QFontMetrics metrics(font);
        int flags = cell.vAlign == GridVAlign::Top      ? Qt::AlignTop
                    : cell.vAlign == GridVAlign::Center ? Qt::AlignVCenter
                                                        : Qt::AlignBottom;
        switch (cell.hAlign) {
            case GridHAlign::Center:
                flags |= Qt::AlignHCenter;
                break;
            case GridHAlign::Right:
                flags |= Qt::AlignRight;
                break;
            default:
                flags |= Qt::AlignLeft;
                break;
        }
        if (cell.wrap) flags |= Qt::TextWordWrap;
        const int need = metrics.horizontalAdvance(text);
        if (cell.hAlign == GridHAlign::Fill && need > 0) {
            QString filled;
            while (metrics.horizontalAdvance(filled + text) <= box.width()) filled += text;
            text = filled.isEmpty() ? text : filled;
        } else if (cell.numeric && need > box.width()) {
            // A number that does not fit shows as #### across the cell.
            const int hashes =
                std::max(1, box.width() / std::max(1, metrics.horizontalAdvance('#')));
            text = QString(hashes, '#');
        } else if (cell.overflow && !cell.wrap && need > box.width()) {
            // Runs on into the empty cells to the right.
            for (std::size_t i = index + 1; i < cols.size() && box.width() < need; ++i) {
                if (!rowCells[i].text.empty()) break;
                box.setRight(box.right() + g.colWidth(cols[i].first));
            }
        }
        p.save();
        p.setClipRect(box.adjusted(-2, -1, 2, 1), Qt::IntersectClip);
        p.drawText(box, flags, text);
        p.restore();
    }

    static void paintBorders(QPainter& p, const GridBorders& b, const QRect& r) {
        drawBorder(p, b.left, r.topLeft(), r.bottomLeft(), true);
        drawBorder(p, b.top, r.topLeft(), r.topRight(), false);
        drawBorder(p, b.right, QPointF(r.right() + 1, r.top()),
                   QPointF(r.right() + 1, r.bottom() + 1), true);
        drawBorder(p, b.bottom, QPointF(r.left(), r.bottom() + 1),
                   QPointF(r.right() + 1, r.bottom() + 1), false);
    }

    // The pixel rectangle of a cell range clipped to what is shown.
    QRect rangeRect(GridPresentation& g, const GridRange& range,
                    const std::vector<std::pair<int, int>>& cols,
                    const std::vector<std::pair<int, int>>& rows) const {
        QRect out;
        for (auto [r, y] : rows) {
            if (r < range.top || r > range.bottom) continue;
            for (auto [c, x] : cols) {
                if (c < range.left || c > range.right) continue;
                out = out.united(QRect(x, y, g.colWidth(c), g.rowHeight(r)));
            }
        }
        return out;
    }

    void paintSelection(QPainter& p, GridPresentation& g,
                        const std::vector<std::pair<int, int>>& cols,
                        const std::vector<std::pair<int, int>>& rows) {
        const GridCellRef active = g.activeCell();
        for (const GridRange& range : g.selection()) {
            if (range.top == range.bottom && range.left == range.right) continue;
            QRect r = rangeRect(g, range, cols, rows);
            if (!r.isEmpty()) p.fillRect(r, kSelection);
        }
        QRect a = rangeRect(g, {active.row, active.col, active.row, active.col}, cols, rows);
        if (a.isEmpty()) return;
        QPen pen(Qt::black);
        pen.setWidth(2);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(a.adjusted(0, 0, -1, -1));
    }

    void paintEditor(QPainter& p, GridPresentation& g, const std::vector<std::pair<int, int>>& cols,
                     const std::vector<std::pair<int, int>>& rows) {
        const GridEditor ed = g.editor();
        if (!ed.active) return;
        QRect r = rangeRect(g, {ed.cell.row, ed.cell.col, ed.cell.row, ed.cell.col}, cols, rows);
        if (r.isEmpty()) return;
        const GridCell cell = g.cell(ed.cell.row, ed.cell.col);
        QFont font = fontOf(cell.font);
        QFontMetrics metrics(font);
        const QString text = QString::fromStdString(ed.text);
        const QString before = QString::fromStdString(
            ed.text.substr(0, std::min<std::size_t>(ed.caret, ed.text.size())));
        r.setWidth(std::max(r.width(), metrics.horizontalAdvance(text) + 8));
        p.fillRect(r, Qt::white);
        p.setPen(QPen(Qt::black, 2));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setFont(font);
        p.setPen(Qt::black);
        QRect box = r.adjusted(3, 1, -3, -1);
        p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, text);
        const int x = box.left() + metrics.horizontalAdvance(before);
        p.drawLine(x, box.top() + 2, x, box.bottom() - 2);
    }

    WindowHandle handle_;
    QScrollBar* vbar_;
    QScrollBar* hbar_;
    bool syncing_ = false;
    bool pressed_ = false;
    GridCellRef lastHit_;
    int wheelRows_ = 0;
    int wheelCols_ = 0;
};

// The edit line: one line showing the control's text and caret; keys go to
// the control like any keys.
class EditLineWidget : public QLineEdit, public View {
  public:
    EditLineWidget(const TVbxControl& control, QWidget* parent)
        : QLineEdit(parent), handle_(control.GetHandle()) {
        setContextMenuPolicy(Qt::NoContextMenu);
        setAcceptDrops(false);
        setAttribute(Qt::WA_InputMethodEnabled, false);
    }
    QWidget* widget() override { return this; }
    void sync(const TWindow& window, WindowChange what) override {
        if (what != WindowChange::Paint && what != WindowChange::Content &&
            what != WindowChange::Text)
            return;
        auto* line = editLineOf(static_cast<const TVbxControl&>(window));
        if (!line) return;
        const std::string text = line->text();
        const QString shown = QString::fromStdString(text);
        if (this->text() != shown) setText(shown);
        const int caret = line->caret();
        setCursorPosition(caret < 0 ? 0 : qtPosition(text, caret, false));
    }

  protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::MiddleButton) return;
        QLineEdit::mousePressEvent(e);
    }

  private:
    WindowHandle handle_;
};

}  // namespace

View* makeGridView(const TVbxControl& control, QWidget* parent) {
    return gridOf(control) ? new GridWidget(control, parent) : nullptr;
}

View* makeEditLineView(const TVbxControl& control, QWidget* parent) {
    return editLineOf(control) ? new EditLineWidget(control, parent) : nullptr;
}

}  // namespace platform::qt
