// Tools | Recalculate (F9) and Tools | Check Entries on the view's sheet.
#include "app/sdi_frame.h"
#include "app/shell_state.h"
#include "commands/command_tables.h"
#include "commands/frame_shell.h"
#include "ledger/velm_business_use.h"
#include "ledger/velm_check_entries.h"
#include "ledger/velm_tally.h"
#include "resources/command_ids.h"

void CM_Tools_Recalculate(SDIDecFrame& frame, ShellState& s) {
    frame.JEditMark("Recalculate");
    FrameShell shell(frame, s);
    // The order matters: the rates in the next statement are worked out from dPBUx, so it is
    // refreshed from the settings first. The variable is shared, so the new value remains after
    // the command.
    dPBUx = VELMReadBusinessUseSettings();
    VELMRecalculate(s.hview, shell, VELMTallyRates(dPBUx));
}

void CmToolsCheckEntries(SDIDecFrame& frame, ShellState& s) {
    FrameShell shell(frame, s);
    VELMCheckEntries(s.hview, shell);
}

CommandTable tallyCommands() {
    return {
        {CM_TOOLS_RECALCULATE, CM_Tools_Recalculate},
        {CM_TOOLS_CHECK_ENTRIES, CmToolsCheckEntries},
    };
}
