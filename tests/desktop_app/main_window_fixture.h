#pragma once

// The program's main window on the desktop with its menu bar, and
// screenshots of it with a window over or beside it.
#include <QMenuBar>
#include <QPainter>
#include <QWidget>

#include "program_on_desktop.h"

namespace desktop_test {

class MainWindow : public ProgramOnDesktop {
  protected:
    QMenuBar* menuBar() { return frameWidget()->findChild<QMenuBar*>(); }
    // The frame and, when given, a window over or beside it (a popup menu,
    // a modeless dialog).
    void saveScreen(QWidget* other, const QString& name) {
        QWidget& w = *frameWidget();
        QRect all(w.mapToGlobal(QPoint(0, 0)), w.size());
        QRect otherRect;
        if (other) {
            otherRect = QRect(other->mapToGlobal(QPoint(0, 0)), other->size());
            all = all.united(otherRect);
        }
        QPixmap screen(all.size());
        screen.fill(QColor(0, 128, 128));
        QPainter painter(&screen);
        painter.drawPixmap(w.mapToGlobal(QPoint(0, 0)) - all.topLeft(), w.grab());
        if (other) painter.drawPixmap(otherRect.topLeft() - all.topLeft(), other->grab());
        painter.end();
        ASSERT_TRUE(screen.save(screenshotPath(name), "PNG"));
    }
};

}  // namespace desktop_test
