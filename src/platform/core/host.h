#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/font.h"
#include "platform/core/prompts.h"
#include "platform/core/window.h"

// The host presents the platform's state and feeds the user's input. The
// core runs the message loop; the host is told of every window created,
// changed and destroyed and answers the modal prompts; help windows come
// through the help engine's viewer (platform/services/help_engine.h).
//
// Input reaches the core only as queued input (PostInput, PostKeyDown ...),
// taken after the messages the program posts, so the application's filter
// and idle processing see the same thing under every host. Hosts may read
// any window's state at any time through the window objects they are given
// (cast by kind(): TEdit for Edit ...).
namespace platform {

struct DialogBaseUnits {
    int avgCharWidth = 6;  // pixels per 4 horizontal dialog units
    int charHeight = 13;   // pixels per 8 vertical dialog units
};

class Host {
  public:
    virtual ~Host() = default;

    enum class Wait { Block, Poll };
    // Called when the queue and the idle work are empty (Block), or between
    // idle passes and from GetAsyncKeyState (Poll). Posts the input there is
    // (Block: waits until there is some, never spinning). Returns false when
    // no input will ever come again; the loop then ends the run.
    virtual bool waitForInput(Wait wait) = 0;
    // Asks for one more idle pass once `milliseconds` have gone by with no
    // input (a later call replaces the earlier). A host without a clock of
    // its own (the script host) leaves time to the script's idle passes.
    virtual void wakeUpAfter(int milliseconds) { (void)milliseconds; }
    // The time in milliseconds since some start, for work that shows its
    // progress once it has gone on for a while. The default is the system's
    // steady clock; the script host keeps a clock that moves only when the
    // script says so.
    virtual std::int64_t milliseconds();

    // Window life. Children are announced after their parent and destroyed
    // before it; a dialog is announced hidden and shown once initialised.
    // Windows with style::Child live inside their parent's client area; a
    // frame or dialog without it is a top-level window owned by its parent.
    // Positions and sizes are pixels; a frame's size is its client area
    // (menu bar and borders are the host's own).
    virtual void windowCreated(const TWindow& window) {}
    // Only the window's identity (handle, kind, id) may be read here: the
    // object may be part way through its destruction.
    virtual void windowDestroyed(const TWindow& window) {}
    virtual void windowChanged(const TWindow& window, WindowChange what) {}

    // Modal prompts. A host that cannot answer throws RunAborted naming the
    // prompt. Answers: see MessageBox; nullopt for Cancel.
    virtual int messageBox(const MessageBoxRequest& request) = 0;
    virtual std::optional<std::string> inputDialog(const InputDialogRequest& request) = 0;
    virtual std::optional<std::string> fileDialog(const FileDialogRequest& request) = 0;

    // The advance width in pixels of each character code 0..255 in a font
    // (256 entries). The default estimates them from the widths of a
    // common sans-serif face; the desktop host measures the real font.
    virtual std::vector<int> characterWidths(const LogFont& font);

    // The base units of a dialog font, for dialog units to pixels.
    virtual DialogBaseUnits dialogBaseUnits(const std::string& face, int pointSize) {
        return {pointSize * 6 / 8 > 0 ? pointSize * 6 / 8 : 1,
                pointSize * 13 / 8 > 0 ? pointSize * 13 / 8 : 1};
    }
};

// The installed host; without one a host that has no input and refuses
// every prompt (RunAborted) stands in.
Host& currentHost();
// Installs a host for the run (nullptr: none). The host must outlive it.
void installHost(Host* host);

}  // namespace platform
