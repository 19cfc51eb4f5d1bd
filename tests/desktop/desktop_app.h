#pragma once

#include <QApplication>
#include <QString>
#include <QWidget>

namespace desktop_test {

// The one application object of a desktop test binary (offscreen platform).
inline QApplication& app() {
    static int argc = 1;
    static char name[] = "desktop_test";
    static char* argv[] = {name, nullptr};
    static QApplication* instance = QApplication::instance()
                                        ? static_cast<QApplication*>(QApplication::instance())
                                        : new QApplication(argc, argv);
    return *instance;
}

// Where screenshots go (the build tree's tests/screenshots), made on demand.
QString screenshotPath(const QString& name);

// Grabs a widget (with its children) into a PNG; returns the file's path.
QString saveScreenshot(QWidget& widget, const QString& name);

}  // namespace desktop_test
