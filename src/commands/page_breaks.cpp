// The File | Page Breaks popup: the mode items, Add, Remove, Find Next and
// Clear All at the active cell.
#include <string>

#include "app/sdi_frame.h"
#include "app/shell_globals.h"
#include "commands/page_break_steps.h"
#include "platform/core/prompts.h"
#include "resources/command_ids.h"

namespace {

BreakMode menuMode(platform::Menu& menu) {
    if (menu.IsChecked(CM_BREAK_BOTH)) return BreakMode::Both;
    if (menu.IsChecked(CM_BREAK_COL)) return BreakMode::Column;
    return BreakMode::Row;
}

void checkMode(platform::Menu& menu, int chosen) {
    for (int item : {CM_BREAK_BOTH, CM_BREAK_COL, CM_BREAK_ROW})
        menu.CheckMenuItem(item, item == chosen);
}

}  // namespace

void SDIDecFrame::CmBreakBoth() {
    checkMode(GetMenu(), CM_BREAK_BOTH);
}
void SDIDecFrame::CmBreakCol() {
    checkMode(GetMenu(), CM_BREAK_COL);
}
void SDIDecFrame::CmBreakRow() {
    checkMode(GetMenu(), CM_BREAK_ROW);
}

// Breaks are kept with the sheet's file, so a change to them is one to save.
void SDIDecFrame::CmBreakAdd() {
    sserr = AddBreakAtActiveCell(hview, menuMode(GetMenu()));
    if (sserr == engine::Ok) IsSSModified = 1;
    JSSErrorHandler();
}

void SDIDecFrame::CmBreakRemove() {
    sserr = RemoveBreakAtActiveCell(hview, menuMode(GetMenu()));
    if (sserr == engine::Ok) IsSSModified = 1;
    JSSErrorHandler();
}

void SDIDecFrame::CmBreakFind() {
    sserr = FindNextBreak(hview, menuMode(GetMenu()));
    JSSErrorHandler();
}

void SDIDecFrame::CmBreakClearAll() {
    StuckBreak stuck;
    std::int16_t row = 0, col = 0;
    engine::SSNEXTROWPAGEBREAK(hview, 1, &row);
    engine::SSNEXTCOLPAGEBREAK(hview, 1, &col);
    if (row || col) IsSSModified = 1;
    sserr = ClearAllBreaks(hview, &stuck);
    if (stuck.at) {
        sserr = 0;
        const std::string where = (stuck.row ? "row " : "column ") + std::to_string(stuck.at);
        platform::MessageBox(
            this, "Clear All stopped: the page break at " + where + " could not be removed.",
            "Page Break Error", platform::MessageBoxButtons::Ok, platform::MessageBoxIcon::Error);
    }
    JSSErrorHandler();
}
