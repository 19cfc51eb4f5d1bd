// Tools | Calculation: the engine's calculation dialog. Its settings are
// kept in the sheet file, so OK marks the sheet changed.
#include "app/sdi_frame.h"
#include "app/shell_globals.h"
#include "engine/dialogs/dialog_calls.h"

void SDIDecFrame::CM_Tools_Calculation() {
    applyToSheet(engine::SSCALCULATIONDLG);
}
