/*
 * Rewrites the control characters in menu texts for Qt: "Open\bF3" gets a tab before F3 in a
 * popup, while on the bar "\bHelp" becomes plain "Help".
 */
#include "platform/qt/menu_text.h"

namespace platform::qt {

QString popupItemText(const QString& resourceText) {
    QString text = resourceText;
    text.replace(QChar('\b'), QChar('\t'));
    return text;
}

QString menuBarItemText(const QString& resourceText) {
    QString text = resourceText;
    text.remove(QChar('\b'));
    text.replace(QChar('\t'), QChar(' '));
    return text;
}

bool menuBarItemRightAligned(const QString& resourceText) {
    return resourceText.contains(QChar('\b'));
}

}  // namespace platform::qt
