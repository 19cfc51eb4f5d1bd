// The File | Page Breaks popup: the mode items, Add, Remove, Find Next and
// Clear All at the active cell.
#include <string>

#include "app/sdi_frame.h"
#include "app/shell_state.h"
#include "commands/command_tables.h"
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

void CmBreakBoth(SDIDecFrame& frame, ShellState& s) {
    checkMode(frame.GetMenu(), CM_BREAK_BOTH);
}
void CmBreakCol(SDIDecFrame& frame, ShellState& s) {
    checkMode(frame.GetMenu(), CM_BREAK_COL);
}
void CmBreakRow(SDIDecFrame& frame, ShellState& s) {
    checkMode(frame.GetMenu(), CM_BREAK_ROW);
}

// Breaks are kept with the sheet's file, so a change to them is one to save.
void CmBreakAdd(SDIDecFrame& frame, ShellState& s) {
    s.sserr = AddBreakAtActiveCell(s.hview, menuMode(frame.GetMenu()));
    if (s.sserr == engine::Ok) s.IsSSModified = 1;
    frame.JSSErrorHandler();
}

void CmBreakRemove(SDIDecFrame& frame, ShellState& s) {
    s.sserr = RemoveBreakAtActiveCell(s.hview, menuMode(frame.GetMenu()));
    if (s.sserr == engine::Ok) s.IsSSModified = 1;
    frame.JSSErrorHandler();
}

void CmBreakFind(SDIDecFrame& frame, ShellState& s) {
    s.sserr = FindNextBreak(s.hview, menuMode(frame.GetMenu()));
    frame.JSSErrorHandler();
}

void CmBreakClearAll(SDIDecFrame& frame, ShellState& s) {
    StuckBreak stuck;
    std::int16_t row = 0, col = 0;
    engine::SSNEXTROWPAGEBREAK(s.hview, 1, &row);
    engine::SSNEXTCOLPAGEBREAK(s.hview, 1, &col);
    if (row || col) s.IsSSModified = 1;
    s.sserr = ClearAllBreaks(s.hview, &stuck);
    if (stuck.at) {
        s.sserr = 0;
        const std::string where = (stuck.row ? "row " : "column ") + std::to_string(stuck.at);
        platform::MessageBox(
            &frame, "Clear All stopped: the page break at " + where + " could not be removed.",
            "Page Break Error", platform::MessageBoxButtons::Ok, platform::MessageBoxIcon::Error);
    }
    frame.JSSErrorHandler();
}

CommandTable pageBreakCommands() {
    return {
        {CM_BREAK_BOTH, CmBreakBoth},
        {CM_BREAK_COL, CmBreakCol},
        {CM_BREAK_ROW, CmBreakRow},
        {CM_BREAK_ADD, CmBreakAdd},
        {CM_BREAK_REMOVE, CmBreakRemove},
        {CM_BREAK_FIND, CmBreakFind},
        {CM_BREAK_CLEAR_ALL, CmBreakClearAll},
    };
}
