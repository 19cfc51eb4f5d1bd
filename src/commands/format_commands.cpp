// The Format menu: a number format for the selection, fixed or from the
// engine's number-format dialog. A format that took marks the sheet changed.
#include "app/sdi_frame.h"
#include "app/shell_state.h"
#include "commands/command_tables.h"
#include "commands/sheet_step.h"
#include "engine/dialogs/dialog_calls.h"
#include "resources/command_ids.h"

void applyToSheet(SDIDecFrame& frame, ShellState& s, std::int16_t (*call)(engine::SSHandle)) {
    s.sserr = call(s.hview);
    if (s.sserr == 0) s.IsSSModified = 1;
    frame.JSSErrorHandler();
}

void CmFormatDefault(SDIDecFrame& frame, ShellState& s) {
    applyToSheet(frame, s, engine::SSFORMATGENERAL);
}
void CmFormatCustom(SDIDecFrame& frame, ShellState& s) {
    applyToSheet(frame, s, engine::SSFORMATNUMBERDLG);
}
void CmFormatCurrencyZero(SDIDecFrame& frame, ShellState& s) {
    applyToSheet(frame, s, engine::SSFORMATCURRENCY0);
}
void CmFormatCurrencyTwo(SDIDecFrame& frame, ShellState& s) {
    applyToSheet(frame, s, engine::SSFORMATCURRENCY2);
}
void CmFormatFixedZero(SDIDecFrame& frame, ShellState& s) {
    applyToSheet(frame, s, engine::SSFORMATFIXED);
}
void CmFormatFixedTwo(SDIDecFrame& frame, ShellState& s) {
    applyToSheet(frame, s, engine::SSFORMATFIXED2);
}
void CmFormatPercent(SDIDecFrame& frame, ShellState& s) {
    applyToSheet(frame, s, engine::SSFORMATPERCENT);
}
void CmFormatFraction(SDIDecFrame& frame, ShellState& s) {
    applyToSheet(frame, s, engine::SSFORMATFRACTION);
}
void CmFormatScientific(SDIDecFrame& frame, ShellState& s) {
    applyToSheet(frame, s, engine::SSFORMATSCIENTIFIC);
}
void CmFormatMDYY(SDIDecFrame& frame, ShellState& s) {
    applyToSheet(frame, s, engine::SSFORMATMDYY);
}
void CmFormat12Hour(SDIDecFrame& frame, ShellState& s) {
    applyToSheet(frame, s, engine::SSFORMATHMMAMPM);
}

CommandTable formatCommands() {
    return {
        {CM_FORMAT_DEFAULT, CmFormatDefault},
        {CM_FORMAT_CUSTOM, CmFormatCustom},
        {CM_FORMAT_CURRENCY_ZERO, CmFormatCurrencyZero},
        {CM_FORMAT_CURRENCY_TWO, CmFormatCurrencyTwo},
        {CM_FORMAT_FIXED_ZERO, CmFormatFixedZero},
        {CM_FORMAT_FIXED_TWO, CmFormatFixedTwo},
        {CM_FORMAT_PERCENT, CmFormatPercent},
        {CM_FORMAT_FRACTION, CmFormatFraction},
        {CM_FORMAT_SCIENTIFIC, CmFormatScientific},
        {CM_FORMAT_MDYY, CmFormatMDYY},
        {CM_FORMAT_12_HOUR, CmFormat12Hour},
    };
}
