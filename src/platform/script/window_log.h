#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/window.h"
#include "platform/script/transcript.h"

namespace platform::script {

// Turns what the host is told about windows into transcript lines: captions
// of frames, dialogs shown and closed, status-bar texts, cursors. Only
// changes the user could see are written; a progress bar's fill in steps
// of ten percent.
class WindowLog {
  public:
    explicit WindowLog(Transcript& transcript) : transcript_(transcript) {}

    void created(const TWindow& window);
    void destroyed(const TWindow& window);
    void changed(const TWindow& window, WindowChange what);

    // Dialogs on screen that are not children of another window, in the
    // order they were shown.
    std::vector<WindowHandle> openDialogs() const;

    // After the script is done the program's own shutdown is not logged.
    void stop() { stopped_ = true; }

  private:
    struct Seen {
        std::string text;
        bool shown = false;  // dialogs: announced as opened
        std::string hint;    // status bars
        std::vector<std::string> fields;
        std::string indicators;
        std::string cursor;
        long order = 0;    // dialogs: when last shown
        int progress = 0;  // progress bars: the ten percent step last written
    };
    void frameChanged(const TWindow& frame, Seen& seen, WindowChange what);
    void dialogChanged(const TWindow& dialog, Seen& seen, WindowChange what);
    void statusChanged(const TWindow& bar, Seen& seen);
    void progressChanged(const TWindow& bar, Seen& seen);
    void line(const std::string& text);

    Transcript& transcript_;
    std::map<WindowHandle, Seen> seen_;
    long shownCount_ = 0;
    bool stopped_ = false;
};

}  // namespace platform::script
