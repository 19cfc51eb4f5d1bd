#pragma once

#include <string>

#include "platform/services/help_document.h"

// The help engine: opens help documents at their contents or at a context
// number, shows help on using help, and closes them. Showing is the host's
// job, through the HelpViewer it installs (a help window on the desktop, the
// transcript under the script host). Without a viewer the engine cannot be
// started and every call returns 0.
namespace platform {

enum HelpCommand : unsigned {
    HELP_CONTEXT = 1,     // data: the context number
    HELP_QUIT = 2,        // close the document's window
    HELP_CONTENTS = 3,    // the contents topic
    HELP_HELPONHELP = 4,  // how to use help (the file is not read)
};

class HelpViewer {
  public:
    virtual ~HelpViewer() = default;
    // Shows `topic` of `document`; false when it could not be shown.
    virtual bool show(const HelpDocument& document, const HelpTopic& topic) = 0;
    // Closes what shows the document at `path` (no-op when nothing does).
    virtual void quit(const std::string& path) = 0;
};

void setHelpViewer(HelpViewer* viewer);  // nullptr removes it

// Where relative help file names are looked up (case-blind); by default the
// directory of the running executable.
void setHelpDirectory(const std::string& directory);
std::string helpFilePath(const std::string& fileName);

// Non-zero when the request was taken. An unknown context number shows the
// contents topic (and is noted in helpLastError). A document that cannot be
// loaded, or no viewer, gives 0 and the reason in helpLastError.
int WinHelp(const char* fileName, unsigned command, unsigned long data);
std::string helpLastError();

// The document shown for HELP_HELPONHELP.
const HelpDocument& helpOnHelpDocument();

}  // namespace platform
