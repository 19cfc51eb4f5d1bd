// The Month menu: each item opens its month's ledger of the current account.
#include "app/sdi_frame.h"
#include "app/shell_globals.h"
#include "commands/frame_shell.h"
#include "ledger/velm_ledger_sheet.h"
#include "ledger/velm_names.h"

namespace {

void openMonth(SDIDecFrame& frame, int month) {
    FrameShell shell(frame);
    VELMOpenYearFile(hview, shell, VELMConvertMonthNumber(month).stem, VELMMonthName(month));
}

}  // namespace

void SDIDecFrame::Cm_Month_Jan() {
    openMonth(*this, 1);
}
void SDIDecFrame::Cm_Month_Feb() {
    openMonth(*this, 2);
}
void SDIDecFrame::Cm_Month_Mar() {
    openMonth(*this, 3);
}
void SDIDecFrame::Cm_Month_Apr() {
    openMonth(*this, 4);
}
void SDIDecFrame::Cm_Month_May() {
    openMonth(*this, 5);
}
void SDIDecFrame::Cm_Month_Jun() {
    openMonth(*this, 6);
}
void SDIDecFrame::Cm_Month_Jul() {
    openMonth(*this, 7);
}
void SDIDecFrame::Cm_Month_Aug() {
    openMonth(*this, 8);
}
void SDIDecFrame::Cm_Month_Sep() {
    openMonth(*this, 9);
}
void SDIDecFrame::Cm_Month_Oct() {
    openMonth(*this, 10);
}
void SDIDecFrame::Cm_Month_Nov() {
    openMonth(*this, 11);
}
void SDIDecFrame::Cm_Month_Dec() {
    openMonth(*this, 12);
}
