/*
 * Carries the program's clipboard content to and from Qt's MIME data. Private formats get a prefix
 * on writing, and reading takes back just the formats that bear it, with the prefix cut off.
 */
#include "platform/qt/system_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace platform::qt {

namespace {

const QString kPrivatePrefix = QStringLiteral("application/x-velm-");

}  // namespace

void SystemClipboard::write(const ClipboardContent& content) {
    auto* mime = new QMimeData;
    if (content.text) mime->setText(QString::fromStdString(*content.text));
    // The explicit length keeps zero bytes inside the data.
    for (const auto& [name, bytes] : content.formats)
        mime->setData(kPrivatePrefix + QString::fromStdString(name),
                      QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    // The clipboard takes ownership of the MIME object, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(mime);
}

ClipboardContent SystemClipboard::read() {
    ClipboardContent content;
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    if (!mime) return content;
    if (mime->hasText()) content.text = mime->text().toStdString();
    for (const QString& format : mime->formats()) {
        if (!format.startsWith(kPrivatePrefix)) continue;
        QByteArray bytes = mime->data(format);
        // "application/x-velm-cells" comes back under the name "cells".
        content.formats[format.mid(kPrivatePrefix.size()).toStdString()] =
            std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }
    return content;
}

}  // namespace platform::qt
