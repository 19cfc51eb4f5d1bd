// Tools | Recalculate (F9) and Tools | Check Entries on the view's sheet.
#include "app/sdi_frame.h"
#include "app/shell_globals.h"
#include "commands/frame_shell.h"
#include "ledger/velm_business_use.h"
#include "ledger/velm_check_entries.h"
#include "ledger/velm_tally.h"

void SDIDecFrame::CM_Tools_Recalculate() {
    JEditMark("Recalculate");
    FrameShell shell(*this);
    dPBUx = VELMReadBusinessUseSettings();
    VELMRecalculate(hview, shell, VELMTallyRates(dPBUx));
}

void SDIDecFrame::CmToolsCheckEntries() {
    FrameShell shell(*this);
    VELMCheckEntries(hview, shell);
}
