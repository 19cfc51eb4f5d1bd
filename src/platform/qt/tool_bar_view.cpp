/*
 * Places gadgets from left to right at fixed positions and reports hovering and clicks through two
 * optional callbacks. A gadget's index is its place in buttons_, where separators count too, so
 * adding gadgets in another order changes the indexes that callers use.
 */
#include "platform/qt/tool_bar_view.h"

#include <QEvent>
#include <QIcon>

namespace platform::qt {

namespace {

constexpr int kButtonSize = 26;
constexpr int kGlyphSize = 20;

}  // namespace

ToolBarView::ToolBarView(QWidget* parent) : QWidget(parent) {
    setFixedHeight(kHeight);
    setMouseTracking(true);
    setAutoFillBackground(true);
}

void ToolBarView::addButton(const QPixmap& glyph, const QString& toolTip) {
    auto* button = new QToolButton(this);
    button->setIcon(QIcon(glyph));
    button->setIconSize(QSize(kGlyphSize, kGlyphSize));
    // The first button sits at x 4 and the next at 30, both at y (30 - 26) / 2 = 2.
    button->setGeometry(nextX_, (kHeight - kButtonSize) / 2, kButtonSize, kButtonSize);
    button->setAutoRaise(false);
    button->setFocusPolicy(Qt::NoFocus);
    button->setEnabled(false);  // the command enablers decide
    if (!toolTip.isEmpty()) button->setToolTip(toolTip);
    // Disabled buttons get no mouse events of their own; watch the hover
    // through the tool bar's filter.
    button->setAttribute(Qt::WA_Hover);
    button->installEventFilter(this);
    // Taken before the button is appended, the size is the index it is about to get.
    int gadget = static_cast<int>(buttons_.size());
    connect(button, &QToolButton::clicked, this, [this, gadget] {
        if (onClick) onClick(gadget);
    });
    buttons_.push_back(button);
    nextX_ += kButtonSize;
    button->show();
}

void ToolBarView::addSeparator(int widthPixels) {
    // The null entry uses up an index, which keeps the later gadgets' numbers in step.
    buttons_.push_back(nullptr);
    nextX_ += widthPixels;
}

void ToolBarView::setButtonEnabled(int gadget, bool enabled) {
    if (QToolButton* b = button(gadget)) b->setEnabled(enabled);
}

bool ToolBarView::buttonEnabled(int gadget) const {
    QToolButton* b = button(gadget);
    return b && b->isEnabled();
}

QToolButton* ToolBarView::button(int gadget) const {
    return gadget >= 0 && gadget < buttons_.size() ? buttons_[gadget] : nullptr;
}

bool ToolBarView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::HoverEnter || event->type() == QEvent::Enter) {
        // Hover and enter events can both arrive for one movement; setHovered() reports only a
        // change.
        int gadget = static_cast<int>(buttons_.indexOf(static_cast<QToolButton*>(watched)));
        setHovered(gadget);
    } else if (event->type() == QEvent::HoverLeave || event->type() == QEvent::Leave) {
        setHovered(-1);
    }
    return QWidget::eventFilter(watched, event);
}

void ToolBarView::leaveEvent(QEvent* event) {
    setHovered(-1);
    QWidget::leaveEvent(event);
}

void ToolBarView::setHovered(int gadget) {
    if (gadget == hovered_) return;
    hovered_ = gadget;
    if (onHover) onHover(gadget);
}

}  // namespace platform::qt
