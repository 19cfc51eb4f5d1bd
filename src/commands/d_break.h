#pragma once

#include <cstdint>

#include "engine/api/engine_calls.h"
#include "platform/core/button.h"
#include "platform/core/dialog.h"

struct ShellState;

// Break Man: the modeless dialog that adds, removes and finds page breaks at
// the active cell, with its own mode buttons (it starts in Row mode).
struct D_BreakData {
    std::uint16_t both = platform::BF_UNCHECKED;
    std::uint16_t column = platform::BF_UNCHECKED;
    std::uint16_t row = platform::BF_CHECKED;
};

class D_Break : public platform::TDialog {
  public:
    // On the view and the document of `s`.
    D_Break(platform::TWindow* parent, ShellState& s);

    void EvInitDialog() override;
    void BNBreakAddClicked();
    void BNBreakRemoveClicked();
    void BNBreakFindClicked();
    void BNBreakHelpClicked();

  private:
    engine::SSHandle JGetSSHand();
    void JSSErrorHandler();
    // Runs a step in the mode of the radio buttons; true when it worked.
    template <typename Step>
    bool run(Step step);

    platform::TRadioButton* both_;
    platform::TRadioButton* column_;
    platform::TRadioButton* row_;
    D_BreakData data_;
    std::int16_t sserr_ = 0;
    ShellState& s_;
};
