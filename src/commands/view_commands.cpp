// The View menu's display switches, Focus and Lock Enable. The switches'
// state lives only in the menu's check marks.
#include "app/jss_dlg.h"
#include "app/sdi_frame.h"
#include "app/shell_globals.h"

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
    viewSwitch(560, engine::SSSETSHOWFORMULAS, 1);
}
void SDIDecFrame::CmViewGridLines() {
    viewSwitch(565, engine::SSSETSHOWGRIDLINES, 1);
}
void SDIDecFrame::CmViewZeroValues() {
    viewSwitch(570, engine::SSSETSHOWZEROVALUES, 1);
}
void SDIDecFrame::CmViewRowHeadings() {
    viewSwitch(575, engine::SSSETSHOWROWHEADING, 1);
}
void SDIDecFrame::CmViewColHeadings() {
    viewSwitch(580, engine::SSSETSHOWCOLHEADING, 1);
}
void SDIDecFrame::CmViewHorzScroll() {
    viewSwitch(585, engine::SSSETSHOWHSCROLLBAR, 2);
}
void SDIDecFrame::CmViewVertScroll() {
    viewSwitch(590, engine::SSSETSHOWVSCROLLBAR, 2);
}

void SDIDecFrame::CmStyleLockEnable() {
    const bool wasOn = GetMenu().IsChecked(516);
    sserr = engine::SSSETENABLEPROTECTION(hview, wasOn ? 0 : 1);
    GetMenu().CheckMenuItem(516, !wasOn);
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
