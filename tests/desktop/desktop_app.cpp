#include "desktop_app.h"

#include <QDir>
#include <QPixmap>

namespace desktop_test {

QString screenshotPath(const QString& name) {
    QString dir = QStringLiteral(VELM_SCREENSHOT_DIR);
    QDir().mkpath(dir);
    return QDir(dir).filePath(name);
}

QString saveScreenshot(QWidget& widget, const QString& name) {
    QString path = screenshotPath(name);
    widget.grab().save(path, "PNG");
    return path;
}

}  // namespace desktop_test
