#pragma once

#include <cstdint>

#include "engine/formula/cell_ref.h"
#include "platform/core/dialog.h"

// The Seek options: the transfer record of the Seek dialog, fields in the
// order its controls are created (whole-word, added later, last).
struct SeekRecord {
    std::uint16_t caseSensitive = 0;
    std::uint16_t fromStart = 0;
    std::uint16_t replaceEnable = 0;
    char replaceText[engine::kMaxCellText + 1] = "";
    char searchText[engine::kMaxCellText + 1] = "";
    std::uint16_t allOccurrences = 0;
    std::uint16_t prompt = 0;
    std::uint16_t wholeWord = 0;
};

extern SeekRecord dsx;

// Puts `dsx` back to its first options (nothing sought, each match asked
// about): at each start of the program.
void startSeekOptions();

// The Seek dialog on `dsx`: OK copies its controls into the record, any
// other way out leaves the record alone.
class D_Seek : public platform::TDialog {
  public:
    explicit D_Seek(platform::TWindow* parent);

  private:
    void BN_SeekHelpClicked();
};
