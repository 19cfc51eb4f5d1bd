// Tools | Number Conversion: the selected cells become plain numbers. A
// formula or number keeps its value as a number; a text becomes a number
// only when its whole displayed text reads as one; anything else is left.
#include <algorithm>
#include <cstring>

#include "app/sdi_frame.h"
#include "app/shell_state.h"
#include "commands/command_tables.h"
#include "commands/number_text.h"
#include "platform/core/cursor.h"
#include "platform/core/key_state.h"
#include "platform/core/virtual_keys.h"
#include "resources/command_ids.h"

namespace {

// What the cell should become: true with `number` set when it is to be
// written as a plain number.
bool convertedValue(ShellState& s, std::int16_t row, std::int16_t col, double* number) {
    char entry[255] = "";
    engine::SSGETENTRYRC(s.hview, row, col, entry, sizeof entry);
    if (!entry[0]) return false;
    double value = 0;
    if (engine::SSGETNUMBERRC(s.hview, row, col, &value) == engine::Ok) {
        if (entry[0] != '=') return false;  // already a plain number
        *number = value;
        return true;
    }
    char shown[255] = "";
    s.sserr = engine::SSGETFORMATTEDTEXTRC(s.hview, row, col, shown, sizeof shown);
    return ReadWholeNumber(shown, number);
}

}  // namespace

void CmToolsForceNumbers(SDIDecFrame& frame, ShellState& s) {
    std::int16_t top = 1, left = 1, bottom = 1, right = 1, lastRow = 1, lastCol = 1;
    s.sserr = engine::SSGETSELECTION(s.hview, 0, &top, &left, &bottom, &right);
    if (!s.sserr) s.sserr = engine::SSGETLASTROW(s.hview, &lastRow);
    if (!s.sserr) s.sserr = engine::SSGETLASTCOL(s.hview, &lastCol);
    frame.JSSErrorHandler();
    frame.JEditMark("Number Conversion");
    bottom = std::min(bottom, lastRow);
    right = std::min(right, lastCol);

    frame.SetCursor(platform::Cursor::hourglass());
    bool written = false;
    bool failed = false;
    std::int16_t row = top;
    for (; row <= bottom && !failed; ++row) {
        std::int16_t escape = 0;
        for (std::int16_t col = left; col <= right; ++col) {
            escape = platform::GetAsyncKeyState(platform::vk::Escape);
            if (escape & 1) break;
            double number = 0;
            const bool convert = convertedValue(s, row, col, &number);
            frame.JSSErrorHandler();
            engine::SSSETACTIVECELL(s.hview, col == left ? row + 1 : row, left);
            if (!convert) continue;
            s.sserr = engine::SSSETNUMBERRC(s.hview, row, col, number);
            if (s.sserr) {
                failed = true;
                frame.JSSErrorHandler();
                break;
            }
            written = true;
        }
        if (escape) break;
    }
    if (failed) --row;
    s.sserr = engine::SSSETACTIVECELL(s.hview, std::min<std::int16_t>(row, 16384), left);
    frame.JSSErrorHandler();
    frame.JEditCellToBar();
    ShowState("Number conversion stopped. ");
    s.bKeyNote = 1;
    frame.SetCursor(platform::Cursor::arrow());
    if (written) s.IsSSModified = 1;
}

CommandTable numberConversionCommands() {
    return {
        {CM_TOOLS_FORCE_NUMBERS, CmToolsForceNumbers},
    };
}
