#include "platform/qt/status_bar_view.h"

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
    message_->setMinimumWidth(60);  // room for a hint however narrow the window
    message_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    layout->addWidget(message_, 1);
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
        setMinimumWidth(std::min(widthPixels, 16));
        setMaximumWidth(widthPixels);
    }
    QSize sizeHint() const override { return {width_, QLabel::sizeHint().height()}; }
    QSize minimumSizeHint() const override {
        return {minimumWidth(), QLabel::minimumSizeHint().height()};
    }

  private:
    int width_;
};

}  // namespace

QLabel* StatusBarView::makeRecessedLabel(int widthPixels) {
    auto* label = new PartLabel(widthPixels, this);
    static_cast<QHBoxLayout*>(layout())->addWidget(label);
    return label;
}

void StatusBarView::setMessage(const QString& text) {
    message_->setText(text);
}

QString StatusBarView::message() const {
    return message_->text();
}

void StatusBarView::addField(int id, int widthInChars, const QString& text) {
    DialogBaseUnits units = dialogBaseUnits(font());
    QLabel* label = makeRecessedLabel(widthInChars * units.avgCharWidth + 2 * 3);
    label->setText(text);
    fields_[id] = label;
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
        const int width = metrics.horizontalAdvance(name) + 12;
        QLabel* label = makeRecessedLabel(width);
        label->setMinimumWidth(width);  // indicators keep their room; fields give way
        label->setAlignment(Qt::AlignCenter);
        label->setProperty("indicatorName", name);
        indicators_[name] = label;
    }
}

void StatusBarView::setIndicator(const QString& name, bool on) {
    if (QLabel* label = indicators_.value(name)) label->setText(on ? name : QString());
}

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
