/*
 * Lays out a message area, fields and indicators in one row and keeps the message readable when
 * its area is too narrow. The full message is held apart from the labels; placeMessage() shows it
 * either in the message area or in a second label laid over the bar, and runs again when the text
 * changes or the area moves or resizes. Fields and indicators are found by id or name, and
 * requests for unknown ones do nothing.
 */
#include "platform/qt/status_bar_view.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <algorithm>

#include "platform/qt/dialog_units.h"

namespace platform::qt {

StatusBarView::StatusBarView(QWidget* parent) : QWidget(parent) {
    setFont(resourceFont(QStringLiteral("MS Sans Serif"), 10));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(3);
    message_ = new QLabel(this);
    message_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    message_->setMinimumWidth(16);
    // With its width hint ignored, a long message cannot force the bar or the window wider.
    message_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    message_->installEventFilter(this);  // its room changes with the window and the fields
    layout->addWidget(message_, 1);
    // This label stays out of the layout, since placeMessage() sets its geometry by hand over the
    // other parts.
    wideMessage_ = new QLabel(this);
    wideMessage_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Without a filled background the fields beneath would show through the text.
    wideMessage_->setAutoFillBackground(true);
    wideMessage_->hide();
}

int widthToShow(const QLabel& label, const QString& text) {
    // A framed label indents its text by about an "x" (QLabel's rule).
    QFontMetrics metrics(label.font());
    // For a text of 80 pixels, an "x" of 6, a frame of 1 and no margin this gives 80 + 6 + 2 = 88.
    return metrics.horizontalAdvance(text) + metrics.horizontalAdvance(QLatin1Char('x')) +
           2 * label.frameWidth() + 2 * label.margin();
}

namespace {

// A recessed part of the bar that asks for its width and gives way, rather
// than overlap its neighbours, when the window is too narrow for all parts.
class PartLabel : public QLabel {
  public:
    PartLabel(int widthPixels, QWidget* parent) : QLabel(parent), width_(widthPixels) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        // A part narrower than 16 pixels takes its own width as minimum, so the minimum does not
        // exceed the maximum.
        setMinimumWidth(std::min(widthPixels, 16));
        setMaximumWidth(widthPixels);
    }
    void setWidth(int widthPixels) {
        if (widthPixels == width_) return;
        width_ = widthPixels;
        setMinimumWidth(std::min(widthPixels, 16));
        setMaximumWidth(widthPixels);
        // The layout caches size hints and must be told that this one changed.
        updateGeometry();
    }
    QSize sizeHint() const override { return {width_, QLabel::sizeHint().height()}; }
    QSize minimumSizeHint() const override {
        return {minimumWidth(), QLabel::minimumSizeHint().height()};
    }

  private:
    int width_;
};

}  // namespace

// Each part goes to the end of the row, so the order of the add calls is the order from left to
// right.
QLabel* StatusBarView::makeRecessedLabel(int widthPixels) {
    auto* label = new PartLabel(widthPixels, this);
    static_cast<QHBoxLayout*>(layout())->addWidget(label);
    return label;
}

void StatusBarView::setMessage(const QString& text) {
    if (text == messageText_) return;
    messageText_ = text;
    placeMessage();
}

QString StatusBarView::message() const {
    return messageText_;
}

bool StatusBarView::eventFilter(QObject* watched, QEvent* event) {
    // The area's width is only known once the layout has placed it, so the choice of label is made
    // again here. The event still goes on to the area.
    if (watched == message_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        placeMessage();
    return QWidget::eventFilter(watched, event);
}

void StatusBarView::placeMessage() {
    const bool fits =
        messageText_.isEmpty() || widthToShow(*message_, messageText_) <= message_->width();
    message_->setText(fits ? messageText_ : QString());
    if (fits) {
        wideMessage_->hide();
        return;
    }
    // The overlay spans the bar inside its margins but takes its top and height from the message
    // area, so the text stays on the same line.
    QRect across = contentsRect().marginsRemoved(layout()->contentsMargins());
    across.setTop(message_->y());
    across.setHeight(message_->height());
    wideMessage_->setGeometry(across);
    wideMessage_->setText(messageText_);
    // Fields added after the constructor are stacked above this label until it is raised.
    wideMessage_->raise();
    wideMessage_->show();
}

void StatusBarView::addField(int id, int widthInChars, const QString& text,
                             const QStringList& fit) {
    // The text is set before fitting because fitField() counts the label's present text among
    // those to fit.
    fields_[id] = makeRecessedLabel(0);
    fields_[id]->setText(text);
    fitField(id, widthInChars, fit);
}

void StatusBarView::fitField(int id, int widthInChars, const QStringList& fit) {
    // The cast holds because fields_ is filled only from makeRecessedLabel(), which creates a
    // PartLabel.
    auto* label = static_cast<PartLabel*>(fields_.value(id));
    if (!label) return;
    if (fit.isEmpty()) {
        DialogBaseUnits units = dialogBaseUnits(font());
        // Ten characters at an average width of 6 give 10 * 6 + 6 = 66 pixels.
        label->setWidth(widthInChars * units.avgCharWidth + 2 * 3);
        return;
    }
    // Sized for its texts, it keeps that room when the window is narrow.
    int width = 0;
    for (const QString& text : fit + QStringList{label->text()})
        width = std::max(width, widthToShow(*label, text));
    label->setWidth(width);
    // This must follow setWidth(), which lowers the minimum to 16 or less whenever the width
    // changes.
    label->setMinimumWidth(width);
}

void StatusBarView::setFieldLook(int id, Qt::Alignment alignment, bool recessed) {
    QLabel* label = fields_.value(id);
    if (!label) return;
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setFrameStyle(recessed ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
}

void StatusBarView::setFieldText(int id, const QString& text) {
    if (QLabel* label = fields_.value(id)) label->setText(text);
}

QString StatusBarView::fieldText(int id) const {
    QLabel* label = fields_.value(id);
    return label ? label->text() : QString();
}

void StatusBarView::addIndicators(const QStringList& names) {
    QFontMetrics metrics(font());
    for (const QString& name : names) {
        // A name 30 pixels wide gets a part of 42. The width is fixed from the name, as the label
        // itself is empty while the indicator is off.
        const int width = metrics.horizontalAdvance(name) + 12;
        QLabel* label = makeRecessedLabel(width);
        label->setMinimumWidth(width);  // indicators keep their room
        label->setAlignment(Qt::AlignCenter);
        label->setProperty("indicatorName", name);
        indicators_[name] = label;
    }
}

// The label's text is the only record of the state: the name when on, empty when off. A new
// indicator therefore starts off.
void StatusBarView::setIndicator(const QString& name, bool on) {
    if (QLabel* label = indicators_.value(name)) label->setText(on ? name : QString());
}

// Deleting a label also takes it out of the layout. The maps are emptied at once so that later
// lookups find null and not a deleted label.
void StatusBarView::clearParts() {
    for (QLabel* label : fields_) delete label;
    for (QLabel* label : indicators_) delete label;
    fields_.clear();
    indicators_.clear();
}

bool StatusBarView::indicatorOn(const QString& name) const {
    QLabel* label = indicators_.value(name);
    return label && !label->text().isEmpty();
}

}  // namespace platform::qt
