// Tools | Number Conversion: the selected cells become plain numbers. A
// formula or number keeps its value as a number; a text becomes a number
// only when its whole displayed text reads as one; anything else is left.
#include <algorithm>
#include <cstring>

#include "app/sdi_frame.h"
#include "app/shell_globals.h"
#include "commands/number_text.h"
#include "platform/core/cursor.h"
#include "platform/core/key_state.h"
#include "platform/core/virtual_keys.h"

namespace {

// What the cell should become: true with `number` set when it is to be
// written as a plain number.
bool convertedValue(std::int16_t row, std::int16_t col, double* number) {
    char entry[255] = "";
    engine::SSGETENTRYRC(hview, row, col, entry, sizeof entry);
    if (!entry[0]) return false;
    double value = 0;
    if (engine::SSGETNUMBERRC(hview, row, col, &value) == engine::Ok) {
        if (entry[0] != '=') return false;  // already a plain number
        *number = value;
        return true;
    }
    char shown[255] = "";
    sserr = engine::SSGETFORMATTEDTEXTRC(hview, row, col, shown, sizeof shown);
    return ReadWholeNumber(shown, number);
}

}  // namespace

void SDIDecFrame::CmToolsForceNumbers() {
    std::int16_t top = 1, left = 1, bottom = 1, right = 1, lastRow = 1, lastCol = 1;
    sserr = engine::SSGETSELECTION(hview, 0, &top, &left, &bottom, &right);
    if (!sserr) sserr = engine::SSGETLASTROW(hview, &lastRow);
    if (!sserr) sserr = engine::SSGETLASTCOL(hview, &lastCol);
    JSSErrorHandler();
    JEditMark("Number Conversion");
    bottom = std::min(bottom, lastRow);
    right = std::min(right, lastCol);

    SetCursor(platform::Cursor::hourglass());
    bool written = false;
    bool failed = false;
    std::int16_t row = top;
    for (; row <= bottom && !failed; ++row) {
        std::int16_t escape = 0;
        for (std::int16_t col = left; col <= right; ++col) {
            escape = platform::GetAsyncKeyState(platform::vk::Escape);
            if (escape & 1) break;
            double number = 0;
            const bool convert = convertedValue(row, col, &number);
            JSSErrorHandler();
            engine::SSSETACTIVECELL(hview, col == left ? row + 1 : row, left);
            if (!convert) continue;
            sserr = engine::SSSETNUMBERRC(hview, row, col, number);
            if (sserr) {
                failed = true;
                JSSErrorHandler();
                break;
            }
            written = true;
        }
        if (escape) break;
    }
    if (failed) --row;
    sserr = engine::SSSETACTIVECELL(hview, std::min<std::int16_t>(row, 16384), left);
    JSSErrorHandler();
    JEditCellToBar();
    ShowState("Number conversion stopped. ");
    bKeyNote = 1;
    SetCursor(platform::Cursor::arrow());
    if (written) IsSSModified = 1;
}
