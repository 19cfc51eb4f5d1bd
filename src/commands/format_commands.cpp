// The Format menu: a number format for the selection, fixed or from the
// engine's number-format dialog. A format that took marks the sheet changed.
#include "app/sdi_frame.h"
#include "app/shell_globals.h"
#include "engine/dialogs/dialog_calls.h"

void SDIDecFrame::applyToSheet(std::int16_t (*call)(engine::SSHandle)) {
    sserr = call(hview);
    if (sserr == 0) IsSSModified = 1;
    JSSErrorHandler();
}

void SDIDecFrame::CmFormatDefault() {
    applyToSheet(engine::SSFORMATGENERAL);
}
void SDIDecFrame::CmFormatCustom() {
    applyToSheet(engine::SSFORMATNUMBERDLG);
}
void SDIDecFrame::CmFormatCurrencyZero() {
    applyToSheet(engine::SSFORMATCURRENCY0);
}
void SDIDecFrame::CmFormatCurrencyTwo() {
    applyToSheet(engine::SSFORMATCURRENCY2);
}
void SDIDecFrame::CmFormatFixedZero() {
    applyToSheet(engine::SSFORMATFIXED);
}
void SDIDecFrame::CmFormatFixedTwo() {
    applyToSheet(engine::SSFORMATFIXED2);
}
void SDIDecFrame::CmFormatPercent() {
    applyToSheet(engine::SSFORMATPERCENT);
}
void SDIDecFrame::CmFormatFraction() {
    applyToSheet(engine::SSFORMATFRACTION);
}
void SDIDecFrame::CmFormatScientific() {
    applyToSheet(engine::SSFORMATSCIENTIFIC);
}
void SDIDecFrame::CmFormatMDYY() {
    applyToSheet(engine::SSFORMATMDYY);
}
void SDIDecFrame::CmFormat12Hour() {
    applyToSheet(engine::SSFORMATHMMAMPM);
}
