/*
 * Links Qt widgets to platform windows by a handle stored as a widget property, posts input to the
 * core, and converts text positions between UTF-8 bytes and Qt's UTF-16 units.
 */
#include "platform/qt/view.h"

#include <QVariant>

#include "platform/core/application.h"

namespace platform::qt {

namespace {
const char* const kHandleProperty = "velmHandle";
}

WindowHandle viewHandle(const QWidget* widget) {
    // A widget without the property yields an invalid variant, which converts to 0.
    return widget ? widget->property(kHandleProperty).toUInt() : 0;
}

void setViewHandle(QWidget* widget, WindowHandle handle) {
    widget->setProperty(kHandleProperty, QVariant::fromValue(static_cast<uint>(handle)));
}

WindowHandle owningViewHandle(const QObject* object) {
    for (const QObject* o = object; o; o = o->parent()) {
        if (!o->isWidgetType()) continue;
        auto* w = static_cast<const QWidget*>(o);
        // The handle is tested before the window check, so a top-level view still finds itself.
        if (WindowHandle h = viewHandle(w)) return h;
        if (w->isWindow()) return 0;
    }
    return 0;
}

void postInput(MsgType type, WindowHandle target, int item, std::vector<long> args) {
    Message msg;
    msg.type = type;
    msg.target = target;
    msg.item = item;
    msg.args = std::move(args);
    PostInput(std::move(msg));
}

int qtPosition(const std::string& text, int bytePos, bool dropReturns) {
    bytePos = std::clamp(bytePos, 0, static_cast<int>(text.size()));
    QString prefix = QString::fromUtf8(text.data(), bytePos);
    if (dropReturns) prefix.remove(QChar('\r'));
    return static_cast<int>(prefix.size());
}

int bytePosition(const std::string& text, int qtPos, bool dropReturns) {
    // Walks the text until qtPos Qt characters have passed.
    int seen = 0;
    int i = 0;
    const int n = static_cast<int>(text.size());
    // In "a\r\nb" with returns dropped, position 2 passes "a", skips "\r", passes "\n" and stops
    // at byte 3; qtPosition() turns 3 back into 2.
    while (i < n && seen < qtPos) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (dropReturns && c == '\r') {
            ++i;
            continue;
        }
        int len = c < 0x80           ? 1
                  : (c >> 5) == 0x6  ? 2
                  : (c >> 4) == 0xE  ? 3
                  : (c >> 3) == 0x1E ? 4
                                     : 1;
        seen += len == 4 ? 2 : 1;  // outside the basic plane: two UTF-16 units
        // A sequence cut off at the end of the text must not carry the offset past it.
        i = std::min(n, i + len);
    }
    return i;
}

}  // namespace platform::qt
