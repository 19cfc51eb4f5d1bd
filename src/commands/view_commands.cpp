// The View menu's display switches, Focus and Lock Enable. The switches'
// state lives only in the menu's check marks.
#include "app/jss_dlg.h"
#include "app/sdi_frame.h"
#include "app/shell_globals.h"
#include "resources/command_ids.h"

void SDIDecFrame::viewSwitch(int command, std::int16_t (*call)(engine::SSHandle, std::int16_t),
                             std::int16_t onValue) {
    const bool wasOn = GetMenu().IsChecked(command);
    sserr = call(hview, wasOn ? 0 : onValue);
    GetMenu().CheckMenuItem(command, !wasOn);
    const std::int16_t repaint = engine::SSSETREPAINT(hview, 1);
    if (repaint) sserr = repaint;
    JSSErrorHandler();
}

void SDIDecFrame::CmViewFormulas() {
    viewSwitch(CM_VIEW_FORMULAS, engine::SSSETSHOWFORMULAS, 1);
}
void SDIDecFrame::CmViewGridLines() {
    viewSwitch(CM_VIEW_GRID_LINES, engine::SSSETSHOWGRIDLINES, 1);
}
void SDIDecFrame::CmViewZeroValues() {
    viewSwitch(CM_VIEW_ZERO_VALUES, engine::SSSETSHOWZEROVALUES, 1);
}
void SDIDecFrame::CmViewRowHeadings() {
    viewSwitch(CM_VIEW_ROW_HEADINGS, engine::SSSETSHOWROWHEADING, 1);
}
void SDIDecFrame::CmViewColHeadings() {
    viewSwitch(CM_VIEW_COL_HEADINGS, engine::SSSETSHOWCOLHEADING, 1);
}
void SDIDecFrame::CmViewHorzScroll() {
    viewSwitch(CM_VIEW_HORZ_SCROLL, engine::SSSETSHOWHSCROLLBAR, 2);
}
void SDIDecFrame::CmViewVertScroll() {
    viewSwitch(CM_VIEW_VERT_SCROLL, engine::SSSETSHOWVSCROLLBAR, 2);
}

void SDIDecFrame::CmStyleLockEnable() {
    const bool wasOn = GetMenu().IsChecked(CM_STYLE_LOCK_ENABLE);
    sserr = engine::SSSETENABLEPROTECTION(hview, wasOn ? 0 : 1);
    GetMenu().CheckMenuItem(CM_STYLE_LOCK_ENABLE, !wasOn);
    JSSErrorHandler();
}

void SDIDecFrame::CmViewFocus() {
    // Focus on the sheet dialog lands on its first tab stop, the view.
    if (pSSdlg) pSSdlg->SetFocus();
    if (pSSview) pSSview->SetFocus();
    std::int16_t row = 1, col = 1;
    engine::SSGETACTIVECELL(hview, &row, &col);
    sserr = engine::SSSETACTIVECELL(hview, row, col);
    if (!sserr) sserr = engine::SSSETSELECTION(hview, row, col, row, col);
    JSSErrorHandler();
    JEditCellToBar();
}
