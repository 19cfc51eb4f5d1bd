#pragma once

#include <QFrame>
#include <QLabel>
#include <QMap>
#include <QStringList>
#include <QWidget>

namespace platform::qt {

// The frame's status bar: a message area on the left that takes the room
// the window leaves, then text fields of given widths in characters, then
// the keyboard mode indicators. Fields and indicators are recessed; an
// indicator that is off keeps its place. A message too wide for the message
// area shows across the whole bar, over the fields, while it lasts.
class StatusBarView : public QWidget {
  public:
    explicit StatusBarView(QWidget* parent = nullptr);

    void setMessage(const QString& text);
    QString message() const;

    // A field widthInChars average characters wide; given the texts it will
    // show (`fit`), as wide as the widest of them and its own text needs,
    // a room it keeps when the window is narrow.
    void addField(int id, int widthInChars, const QString& text, const QStringList& fit = {});
    void fitField(int id, int widthInChars, const QStringList& fit);
    void setFieldText(int id, const QString& text);
    void setFieldLook(int id, Qt::Alignment alignment, bool recessed);
    QString fieldText(int id) const;

    // Appends the indicators ("CAPS", "NUM" ...) after the fields.
    void addIndicators(const QStringList& names);
    void setIndicator(const QString& name, bool on);
    bool indicatorOn(const QString& name) const;

    // Removes the fields and indicators (the message area stays).
    void clearParts();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QLabel* makeRecessedLabel(int widthPixels);
    void placeMessage();

    QLabel* message_;      // the message area
    QLabel* wideMessage_;  // the message across the bar, when the area is too narrow
    QString messageText_;
    QMap<int, QLabel*> fields_;
    QMap<QString, QLabel*> indicators_;
};

// The width a label needs to show `text` whole in its font, frame and indent.
int widthToShow(const QLabel& label, const QString& text);

}  // namespace platform::qt
