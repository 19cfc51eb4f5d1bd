/*
 * Turns Qt mouse, wheel and scroll bar events on a grid control into posted messages, and draws
 * the grid from its presentation. The handlers leave the grid as it is: they work out a row and
 * column and post them, and a sync() call later puts the scroll bars where the grid says and asks
 * for a repaint. The presentation is looked up again through the control's handle when it is
 * needed, so the code copes with there being none. The edit line view likewise copies text and
 * caret from its control.
 */
#include "platform/qt/grid_view.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QWheelEvent>

#include "platform/core/application.h"
#include "platform/core/key_state.h"
#include "platform/qt/grid_layout.h"
#include "platform/qt/grid_painter.h"
#include "platform/qt/input_router.h"

namespace platform::qt {

namespace {

class GridWidget : public QWidget, public View {
  public:
    GridWidget(const TVbxControl& control, QWidget* parent)
        : QWidget(parent), handle_(control.GetHandle()) {
        setFocusPolicy(Qt::StrongFocus);
        // Qt does not clear the background for such a widget, so paintEvent() has to fill the
        // whole rectangle, with or without a grid.
        setAttribute(Qt::WA_OpaquePaintEvent);
        vbar_ = new QScrollBar(Qt::Vertical, this);
        hbar_ = new QScrollBar(Qt::Horizontal, this);
        for (QScrollBar* bar : {vbar_, hbar_}) {
            bar->setFocusPolicy(Qt::NoFocus);
            // valueChanged also fires when placeScrollBars() sets a value, which is why
            // scrolledByUser() checks syncing_.
            connect(bar, &QScrollBar::valueChanged, this, [this] { scrolledByUser(); });
        }
        autoScroll_.setInterval(60);
        connect(&autoScroll_, &QTimer::timeout, this, [this] {
            // A release that went elsewhere (a prompt took the mouse) ends it too.
            if (!(QGuiApplication::mouseButtons() & Qt::LeftButton)) pressed_ = false;
            // With pressed_ false, dragOn() stops the timer instead of posting.
            dragOn();
        });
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
    // A hidden widget may not see the release, so hiding ends the drag.
    void hideEvent(QHideEvent*) override {
        pressed_ = false;
        autoScroll_.stop();
    }

    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const GridPresentation* g = grid();
        if (!g) {
            p.fillRect(rect(), palette().base());
            return;
        }
        layout_ = GridLayout::of(*g, clientRect());
        // Also covers what lies outside the cells, such as the corner between two scroll bars.
        p.fillRect(rect(), palette().window());
        painter_.paint(p, *g, layout_);
    }

    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton) return;
        pressed_ = true;
        // pressHit_ stays the start of the drag until the next press, while lastHit_ follows the
        // mouse.
        pressHit_ = lastHit_ = hit(e->position().toPoint());
        post(gridMouseMessage(handle_, GridMouse::Press, lastHit_.row, lastHit_.col, shiftOf(e)));
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (!pressed_) return;
        // Position and shift state are kept because the timer repeats the drag without a mouse
        // event to read them from.
        dragAt_ = e->position().toPoint();
        dragShift_ = shiftOf(e);
        dragOn();
        // Held beyond the cells, the drag goes on by itself and the grid
        // scrolls; the timer runs only while the button is held out there.
        if (layout_.area.contains(dragAt_))
            autoScroll_.stop();
        else if (!autoScroll_.isActive())
            autoScroll_.start();
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        // A release whose press was not seen here, or whose drag has already been ended, posts
        // nothing.
        if (e->button() != Qt::LeftButton || !pressed_) return;
        pressed_ = false;
        autoScroll_.stop();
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
        // Small deltas add up until they make a whole step. A delta of 50 gives one row and leaves
        // 10 for the next event; division rounds towards zero, so -50 gives -1 and leaves -10.
        wheelRows_ += delta.y();
        wheelCols_ += delta.x();
        const int rows = wheelRows_ / 40, cols = wheelCols_ / 120;
        wheelRows_ -= rows * 40;
        wheelCols_ -= cols * 120;
        if (rows == 0 && cols == 0) return;
        const GridCellRef tl = g->topLeft();
        // Turning the wheel up gives a positive delta and so a smaller row. From top row 2, one
        // notch of 120 gives 2 - 3 = -1, which is raised to row 1. No upper limit is applied here.
        post(gridScrollMessage(handle_, std::max(1, tl.row - rows), std::max(1, tl.col - cols)));
    }

  private:
    GridPresentation* grid() const {
        auto* control = dynamic_cast<TVbxControl*>(WindowFromHandle(handle_));
        return control ? gridOf(*control) : nullptr;
    }
    static void post(Message msg) { PostInput(std::move(msg)); }

    // Posts a drag to the cell the held mouse is over, when it is a new one.
    void dragOn() {
        const GridPresentation* g = grid();
        if (!pressed_ || !g) {
            autoScroll_.stop();
            return;
        }
        // The grid may have scrolled since the last tick, so the same mouse point can now lie over
        // another cell.
        layout_ = GridLayout::of(*g, clientRect());
        const GridCellRef at = layout_.dragHit(dragAt_, pressHit_, *g);
        // Ticks and moves within one cell post nothing, so the queue gets one drag message for a
        // change of cell.
        if (at == lastHit_) return;
        lastHit_ = at;
        post(gridMouseMessage(handle_, GridMouse::Drag, at.row, at.col, dragShift_));
    }
    static ShiftState shiftOf(QMouseEvent* e) { return shiftStateOf(e->modifiers()); }

    // The widget less its scroll bars.
    QRect clientRect() const {
        // isHidden() tells whether the bar itself was hidden, even while the parent is not on
        // screen yet. QRect edges are inclusive: with a width of 100 and a bar at x = 85, the
        // right edge becomes 84 and 85 pixels remain.
        QRect r = rect();
        if (!vbar_->isHidden()) r.setRight(vbar_->x() - 1);
        if (!hbar_->isHidden()) r.setBottom(hbar_->y() - 1);
        return r;
    }

    // Without a grid this gives a default cell reference. The layout is rebuilt first, so the
    // answer fits the current scroll position and size.
    GridCellRef hit(QPoint at) {
        const GridPresentation* g = grid();
        if (!g) return {};
        layout_ = GridLayout::of(*g, clientRect());
        return layout_.hit(at, *g);
    }

    void placeScrollBars() {
        GridPresentation* g = grid();
        if (!g) return;
        const GridSwitches sw = g->switches();
        const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        vbar_->setVisible(sw.vScrollBar);
        hbar_->setVisible(sw.hScrollBar);
        // A bar is shortened by the other's thickness only when that other one is shown.
        const int right = sw.vScrollBar ? extent : 0, bottom = sw.hScrollBar ? extent : 0;
        vbar_->setGeometry(width() - extent, 0, extent, height() - bottom);
        hbar_->setGeometry(0, height() - extent, width() - right, extent);
        // setRange() and setValue() emit valueChanged at once; the flag keeps these changes from
        // being posted back as scrolling by the user.
        syncing_ = true;
        const GridCellRef tl = g->topLeft();
        // clientRect() reads the bars' visibility and position, so this has to come after both are
        // set.
        const GridLayout shown = GridLayout::of(*g, clientRect());
        // Rows and columns count from 1, and an empty grid still gets the range 1 to 1. The range
        // goes before the value, because setValue() clamps to it.
        vbar_->setRange(1, std::max(1, g->rowCount()));
        vbar_->setPageStep(shown.fullRows());
        vbar_->setValue(tl.row);
        hbar_->setRange(1, std::max(1, g->colCount()));
        hbar_->setPageStep(shown.fullCols());
        hbar_->setValue(tl.col);
        syncing_ = false;
    }

    void scrolledByUser() {
        if (syncing_) return;
        // Both positions are sent, though only one bar has moved.
        post(gridScrollMessage(handle_, vbar_->value(), hbar_->value()));
    }

    WindowHandle handle_;
    GridPainter painter_;
    GridLayout layout_;
    QScrollBar* vbar_;
    QScrollBar* hbar_;
    bool syncing_ = false;
    bool pressed_ = false;
    GridCellRef pressHit_;
    GridCellRef lastHit_;
    QPoint dragAt_;
    ShiftState dragShift_ = NoShift;
    QTimer autoScroll_;
    // Wheel movement not yet used: less than 40 for rows and 120 for columns, in either direction.
    int wheelRows_ = 0;
    int wheelCols_ = 0;
};

// The edit line: one line showing the control's text and caret; keys go to
// the control like any keys.
class EditLineWidget : public QLineEdit, public View {
  public:
    EditLineWidget(const TVbxControl& control, QWidget* parent)
        : QLineEdit(parent), handle_(control.GetHandle()) {
        // Menu, drops and input methods would change the text in this widget alone, past the
        // control that holds it.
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
        // setText() moves the cursor and drops the selection, so it runs only on a real
        // difference, and the caret is placed afterwards.
        if (this->text() != shown) setText(shown);
        const int caret = line->caret();
        // A negative caret is shown at the start; others are converted, since the std::string and
        // the QString may count characters differently.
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
