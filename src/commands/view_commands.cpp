// The View menu's display switches, Focus and Lock Enable. The switches'
// state lives only in the menu's check marks.
#include "app/jss_dlg.h"
#include "app/sdi_frame.h"
#include "app/shell_state.h"
#include "commands/command_tables.h"
#include "resources/command_ids.h"

namespace {

void viewSwitch(SDIDecFrame& frame, ShellState& s, int command,
                std::int16_t (*call)(engine::SSHandle, std::int16_t), std::int16_t onValue) {
    const bool wasOn = frame.GetMenu().IsChecked(command);
    s.sserr = call(s.hview, wasOn ? 0 : onValue);
    frame.GetMenu().CheckMenuItem(command, !wasOn);
    const std::int16_t repaint = engine::SSSETREPAINT(s.hview, 1);
    if (repaint) s.sserr = repaint;
    frame.JSSErrorHandler();
}

}  // namespace

void CmViewFormulas(SDIDecFrame& frame, ShellState& s) {
    viewSwitch(frame, s, CM_VIEW_FORMULAS, engine::SSSETSHOWFORMULAS, 1);
}
void CmViewGridLines(SDIDecFrame& frame, ShellState& s) {
    viewSwitch(frame, s, CM_VIEW_GRID_LINES, engine::SSSETSHOWGRIDLINES, 1);
}
void CmViewZeroValues(SDIDecFrame& frame, ShellState& s) {
    viewSwitch(frame, s, CM_VIEW_ZERO_VALUES, engine::SSSETSHOWZEROVALUES, 1);
}
void CmViewRowHeadings(SDIDecFrame& frame, ShellState& s) {
    viewSwitch(frame, s, CM_VIEW_ROW_HEADINGS, engine::SSSETSHOWROWHEADING, 1);
}
void CmViewColHeadings(SDIDecFrame& frame, ShellState& s) {
    viewSwitch(frame, s, CM_VIEW_COL_HEADINGS, engine::SSSETSHOWCOLHEADING, 1);
}
void CmViewHorzScroll(SDIDecFrame& frame, ShellState& s) {
    viewSwitch(frame, s, CM_VIEW_HORZ_SCROLL, engine::SSSETSHOWHSCROLLBAR, 2);
}
void CmViewVertScroll(SDIDecFrame& frame, ShellState& s) {
    viewSwitch(frame, s, CM_VIEW_VERT_SCROLL, engine::SSSETSHOWVSCROLLBAR, 2);
}

void CmStyleLockEnable(SDIDecFrame& frame, ShellState& s) {
    const bool wasOn = frame.GetMenu().IsChecked(CM_STYLE_LOCK_ENABLE);
    s.sserr = engine::SSSETENABLEPROTECTION(s.hview, wasOn ? 0 : 1);
    frame.GetMenu().CheckMenuItem(CM_STYLE_LOCK_ENABLE, !wasOn);
    frame.JSSErrorHandler();
}

void CmViewFocus(SDIDecFrame& frame, ShellState& s) {
    // Focus on the sheet dialog lands on its first tab stop, the view.
    if (s.pSSdlg) s.pSSdlg->SetFocus();
    if (s.pSSview) s.pSSview->SetFocus();
    std::int16_t row = 1, col = 1;
    engine::SSGETACTIVECELL(s.hview, &row, &col);
    s.sserr = engine::SSSETACTIVECELL(s.hview, row, col);
    if (!s.sserr) s.sserr = engine::SSSETSELECTION(s.hview, row, col, row, col);
    frame.JSSErrorHandler();
    frame.JEditCellToBar();
}

CommandTable viewCommands() {
    return {
        {CM_VIEW_FOCUS, CmViewFocus},
        {CM_VIEW_FORMULAS, CmViewFormulas},
        {CM_VIEW_GRID_LINES, CmViewGridLines},
        {CM_VIEW_ZERO_VALUES, CmViewZeroValues},
        {CM_VIEW_ROW_HEADINGS, CmViewRowHeadings},
        {CM_VIEW_COL_HEADINGS, CmViewColHeadings},
        {CM_VIEW_HORZ_SCROLL, CmViewHorzScroll},
        {CM_VIEW_VERT_SCROLL, CmViewVertScroll},
        {CM_STYLE_LOCK_ENABLE, CmStyleLockEnable},
    };
}
