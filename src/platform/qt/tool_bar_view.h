#pragma once

#include <QPixmap>
#include <QToolButton>
#include <QVector>
#include <QWidget>
#include <functional>

namespace platform::qt {

// The frame's tool bar: a row of gadgets, each a button with a 20 by 20
// glyph or a separator gap. Reports the gadget under the mouse (-1 when it
// leaves) and clicks by gadget index.
class ToolBarView : public QWidget {
  public:
    static constexpr int kHeight = 30;

    explicit ToolBarView(QWidget* parent = nullptr);

    void addButton(const QPixmap& glyph, const QString& toolTip = {});
    void addSeparator(int widthPixels);
    void setButtonEnabled(int gadget, bool enabled);
    bool buttonEnabled(int gadget) const;
    int gadgetCount() const { return static_cast<int>(buttons_.size()); }
    // The gadget's button, or null for a separator.
    QToolButton* button(int gadget) const;

    std::function<void(int gadget)> onHover;
    std::function<void(int gadget)> onClick;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    QVector<QToolButton*> buttons_;  // null for separators
    int nextX_ = 4;
    int hovered_ = -1;
    void setHovered(int gadget);
};

}  // namespace platform::qt
