/*
 * Sends text and a private format through the clipboard layer to Qt's clipboard and back, then
 * checks that foreign text drops the private data.
 */
#include "platform/qt/system_clipboard.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include "desktop_app.h"

namespace {

TEST(DesktopClipboard, TextAndPrivateFormatsRoundTrip) {
    desktop_test::app();
    platform::qt::SystemClipboard backend;
    platform::clipboard::setBackend(&backend);
    platform::ClipboardContent content;
    content.text = "a\tb\r\n1\t2\r\n";
    // The explicit length keeps the leading zero byte, where a plain C string would end.
    content.formats["cells"] = std::string("\0\1binary", 8);
    platform::clipboard::set(content);

    EXPECT_EQ(QGuiApplication::clipboard()->text(), "a\tb\r\n1\t2\r\n");
    EXPECT_EQ(platform::clipboard::text(), content.text);
    EXPECT_EQ(platform::clipboard::data("cells"), content.formats["cells"]);

    // Another program replaces the content: the private format is gone.
    QGuiApplication::clipboard()->setText("from elsewhere");
    EXPECT_EQ(platform::clipboard::text(), "from elsewhere");
    EXPECT_FALSE(platform::clipboard::data("cells"));
    // The backend is a local variable, so it must be unhooked before it goes.
    platform::clipboard::setBackend(nullptr);
}

}  // namespace
