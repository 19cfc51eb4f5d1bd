// The help window: the help engine's documents shown on the desktop.
#include "platform/qt/desktop_help.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "desktop_app.h"
#include "platform/qt/help_window.h"

using namespace platform;
using namespace platform::qt;

namespace {

// Writes a small help document, then drives the help through run() as a program would: a context
// topic, the contents and quit.
TEST(DesktopHelp, OpensAtTheContextTopicAndQuitClosesIt) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile doc(dir.filePath("VELMmain.hlp"));
    ASSERT_TRUE(doc.open(QIODevice::WriteOnly | QIODevice::Text));
    // Each @topic line gives a context number and a title. The two text lines of topic 24333 are
    // joined with a space when shown, as the check on topicText() expects.
    doc.write(
        "VELM HELP 1\ntitle: Test Help\n@topic 0 Contents\nWelcome.\n"
        "@topic 24333 Saving a sheet\nSave writes the sheet\nto its file.\n");
    doc.close();
    setHelpDirectory(dir.path().toStdString());
    desktop_test::app();
    DesktopHelp help;
    // Windows are looked up by full path, while run() takes the bare file name.
    const std::string path = helpFilePath("VELMmain.hlp");

    ASSERT_TRUE(help.run("VELMmain.hlp", HELP_CONTEXT, 24333));
    HelpWindow* window = help.windows().window(path);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Test Help");
    EXPECT_EQ(window->currentContext(), 24333u);
    EXPECT_TRUE(window->topicText().contains("Save writes the sheet to its file."));
    desktop_test::saveScreenshot(*window, "desktop_help.png");

    // The same window is reused for the contents, so the pointer still holds; topic 0 is the
    // contents topic.
    ASSERT_TRUE(help.run("VELMmain.hlp", HELP_CONTENTS, 0));
    EXPECT_EQ(window->currentContext(), 0u);
    ASSERT_TRUE(help.run("VELMmain.hlp", HELP_QUIT, 0));
    // Quit removes the window, so it is looked up again and the old pointer is not used.
    EXPECT_EQ(help.windows().window(path), nullptr);
    setHelpDirectory("");
}

}  // namespace
