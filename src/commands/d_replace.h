#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/api/engine_calls.h"
#include "platform/core/dialog.h"
#include "platform/core/font.h"

namespace platform {
class TEdit;
}

struct ShellState;

// The Replace editor, shown during a prompted replace: the active cell's
// text above with the match selected, and below it the search text drawn
// under the match.
class D_Replace : public platform::TDialog {
  public:
    // On the sheet in the view of `s`.
    D_Replace(platform::TWindow* parent, ShellState& s);

    void EvInitDialog() override;

    // The active cell's displayed text into the upper line.
    void JRSetUpper();
    // Selects the match at or after `pos` in the upper line and puts the
    // search text under it in the lower line.
    void JRSetLower(int pos);
    // Replaces the upper line's selection with the replace text and makes
    // the line the active cell's entry; the engine's result (TextTooLong,
    // nothing changed, when the line would outgrow a cell). Errors are
    // reported with the editor's own handler.
    std::int16_t JRDoReplace();

    // Pixel width of `text` in the editor's font.
    long JStrABCWidth(const std::string& text) const;
    std::string UpperLine() const;
    std::string LowerLine() const;

  private:
    void JABCWidth();
    void JSSErrorHandler();
    engine::SSHandle hss_ = 0;
    std::int16_t err_ = 0;
    platform::LogFont fontDescription_;
    platform::Font font_;
    std::vector<int> widths_;  // codes 0..255
    platform::TEdit* upper_;
    platform::TEdit* lower_;
    ShellState& s_;
};
