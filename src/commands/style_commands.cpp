// The Style menu's dialogs, each the engine's own for the selection or the
// sheet. OK marks the sheet changed; Cancel (23) changes nothing.
#include "app/shell_state.h"
#include "commands/command_tables.h"
#include "commands/sheet_step.h"
#include "engine/dialogs/dialog_calls.h"
#include "platform/core/command_enabler.h"
#include "resources/command_ids.h"

void CmStyleFont(SDIDecFrame& frame, ShellState& s) {
    applyToSheet(frame, s, engine::SSFORMATFONTDLG);
}
void CmStyleAlign(SDIDecFrame& frame, ShellState& s) {
    applyToSheet(frame, s, engine::SSFORMATALIGNMENTDLG);
}
void CmStyleBorder(SDIDecFrame& frame, ShellState& s) {
    applyToSheet(frame, s, engine::SSFORMATBORDERDLG);
}
void CmStyleProtection(SDIDecFrame& frame, ShellState& s) {
    applyToSheet(frame, s, engine::SSPROTECTIONDLG);
}
void CmStylePattern(SDIDecFrame& frame, ShellState& s) {
    applyToSheet(frame, s, engine::SSFORMATPATTERNDLG);
}
void CmStyleColor(SDIDecFrame& frame, ShellState& s) {
    applyToSheet(frame, s, engine::SSCOLORPALETTEDLG);
}
void CmStyleRow(SDIDecFrame& frame, ShellState& s) {
    applyToSheet(frame, s, engine::SSROWHEIGHTDLG);
}
void CmStyleCol(SDIDecFrame& frame, ShellState& s) {
    applyToSheet(frame, s, engine::SSCOLWIDTHDLG);
}

// Font, Alignment, Border and Pattern start grayed in the menu; they are
// offered all the same (Font and Alignment also have tool-bar buttons).
void CM_StyleDialog_Enable(SDIDecFrame&, ShellState&, platform::TCommandEnabler& ce) {
    ce.Enable(true);
}

CommandTable styleCommands() {
    return {
        {CM_STYLE_FONT, CmStyleFont, CM_StyleDialog_Enable},
        {CM_STYLE_ALIGN, CmStyleAlign, CM_StyleDialog_Enable},
        {CM_STYLE_BORDER, CmStyleBorder, CM_StyleDialog_Enable},
        {CM_STYLE_PROTECTION, CmStyleProtection},
        {CM_STYLE_PATTERN, CmStylePattern, CM_StyleDialog_Enable},
        {CM_STYLE_COLOR, CmStyleColor},
        {CM_STYLE_ROW, CmStyleRow},
        {CM_STYLE_COL, CmStyleCol},
    };
}
