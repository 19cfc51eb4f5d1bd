#include "platform/services/help_engine.h"

#include <mutex>

#include "platform/services/paths.h"
#include "platform/services/version_info.h"

namespace platform {
namespace {

std::mutex g_mutex;
HelpViewer* g_viewer = nullptr;
std::string g_directory;
bool g_directorySet = false;
std::string g_lastError;

const char kHelpOnHelp[] = R"(VELM HELP 1
title: Using Help
@topic 1 Using Help
Help shows one topic at a time. Press F1 for the contents of the program's help, or choose Help | Contents.

For help on a command, press Shift+F1: the pointer becomes a question mark. Then choose the command from a menu or the tool bar; its topic is shown instead of carrying it out. Press Esc to leave this mode without choosing a command.

While a menu is open, hold F1 and choose an item to see its topic.

Close the help window when you are done; it is closed with the program as well.
)";

}  // namespace

void setHelpViewer(HelpViewer* viewer) {
    std::lock_guard lock(g_mutex);
    g_viewer = viewer;
}

void setHelpDirectory(const std::string& directory) {
    std::lock_guard lock(g_mutex);
    g_directory = directory;
    g_directorySet = true;
}

std::string helpFilePath(const std::string& fileName) {
    std::string name = hostPath(fileName);
    if (!name.empty() && name[0] == '/') return resolvePath(name);
    std::string dir;
    {
        std::lock_guard lock(g_mutex);
        dir = g_directorySet ? g_directory : parentDirectory(currentExecutablePath());
    }
    return resolvePath(dir + "/" + name);
}

const HelpDocument& helpOnHelpDocument() {
    static const HelpDocument doc = *parseHelpDocument(kHelpOnHelp, "<using help>").document;
    return doc;
}

int WinHelp(const char* fileName, unsigned command, unsigned long data) {
    HelpViewer* viewer;
    {
        std::lock_guard lock(g_mutex);
        viewer = g_viewer;
        g_lastError.clear();
    }
    auto fail = [](std::string why) {
        std::lock_guard lock(g_mutex);
        g_lastError = std::move(why);
        return 0;
    };
    if (!viewer) return fail("no help viewer is available");

    if (command == HELP_HELPONHELP) {
        const HelpDocument& doc = helpOnHelpDocument();
        return viewer->show(doc, doc.contents()) ? 1 : fail("the help window could not be shown");
    }
    const std::string path = helpFilePath(fileName ? fileName : "");
    if (command == HELP_QUIT) {
        viewer->quit(path);
        return 1;
    }
    if (command != HELP_CONTEXT && command != HELP_CONTENTS)
        return fail("unknown help command " + std::to_string(command));

    HelpLoadResult loaded = loadHelpDocument(path);
    if (!loaded.document) return fail(loaded.error);
    const HelpDocument& doc = *loaded.document;
    const HelpTopic* topic = &doc.contents();
    std::string note;
    if (command == HELP_CONTEXT) {
        if (const HelpTopic* t = doc.topic(data))
            topic = t;
        else
            note = path + ": no topic with context number " + std::to_string(data) +
                   "; the contents are shown";
    }
    if (!viewer->show(doc, *topic)) return fail("the help window could not be shown");
    if (!note.empty()) fail(note);
    return 1;
}

std::string helpLastError() {
    std::lock_guard lock(g_mutex);
    return g_lastError;
}

}  // namespace platform
