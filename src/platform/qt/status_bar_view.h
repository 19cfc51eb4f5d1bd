#pragma once

#include <QFrame>
#include <QLabel>
#include <QMap>
#include <QWidget>

namespace platform::qt {

// The frame's status bar: a message area on the left, then text fields of
// given widths in characters, then the keyboard mode indicators. Fields
// and indicators are recessed; an indicator that is off keeps its place.
class StatusBarView : public QWidget {
  public:
    explicit StatusBarView(QWidget* parent = nullptr);

    void setMessage(const QString& text);
    QString message() const;

    void addField(int id, int widthInChars, const QString& text);
    void setFieldText(int id, const QString& text);
    void setFieldLook(int id, Qt::Alignment alignment, bool recessed);
    QString fieldText(int id) const;

    // Appends the indicators ("CAPS", "NUM" ...) after the fields.
    void addIndicators(const QStringList& names);
    void setIndicator(const QString& name, bool on);
    bool indicatorOn(const QString& name) const;

    // Removes the fields and indicators (the message area stays).
    void clearParts();

  private:
    QLabel* makeRecessedLabel(int widthPixels);

    QLabel* message_;
    QMap<int, QLabel*> fields_;
    QMap<QString, QLabel*> indicators_;
};

}  // namespace platform::qt
