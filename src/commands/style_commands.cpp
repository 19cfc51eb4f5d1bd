// The Style menu's dialogs, each the engine's own for the selection or the
// sheet. OK marks the sheet changed; Cancel (23) changes nothing.
#include "app/sdi_frame.h"
#include "app/shell_globals.h"
#include "engine/dialogs/dialog_calls.h"
#include "platform/core/command_enabler.h"

void SDIDecFrame::CmStyleFont() {
    applyToSheet(engine::SSFORMATFONTDLG);
}
void SDIDecFrame::CmStyleAlign() {
    applyToSheet(engine::SSFORMATALIGNMENTDLG);
}
void SDIDecFrame::CmStyleBorder() {
    applyToSheet(engine::SSFORMATBORDERDLG);
}
void SDIDecFrame::CmStyleProtection() {
    applyToSheet(engine::SSPROTECTIONDLG);
}
void SDIDecFrame::CmStylePattern() {
    applyToSheet(engine::SSFORMATPATTERNDLG);
}
void SDIDecFrame::CmStyleColor() {
    applyToSheet(engine::SSCOLORPALETTEDLG);
}
void SDIDecFrame::CmStyleRow() {
    applyToSheet(engine::SSROWHEIGHTDLG);
}
void SDIDecFrame::CmStyleCol() {
    applyToSheet(engine::SSCOLWIDTHDLG);
}

// Font, Alignment, Border and Pattern start grayed in the menu; they are
// offered all the same (Font and Alignment also have tool-bar buttons).
void SDIDecFrame::CM_StyleDialog_Enable(platform::TCommandEnabler& ce) {
    ce.Enable(true);
}
