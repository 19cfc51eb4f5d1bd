// The code dictionary, opened for the active row.
#include "app/sdi_frame.h"
#include "app/shell_state.h"
#include "commands/command_tables.h"
#include "dictionary/d_dict.h"
#include "ledger/velm_settings.h"
#include "platform/services/profile.h"
#include "resources/command_ids.h"

void CmLookUpCode(SDIDecFrame& frame, ShellState& s) {
    char appDir[256];
    platform::GetPrivateProfileString("Setup", "AppDir", "error", appDir, sizeof appDir, kVelmIni);
    D_Dict dialog(&frame, s.hview, appDir);
    int result = dialog.Execute();
    s.sserr = dialog.sserr;
    frame.JSSErrorHandler();
    if (result != platform::IDOK) return;
    frame.JEditCellToBar();
    if (dialog.codeWritten) s.IsSSModified = 1;
}

CommandTable dictionaryCommands() {
    return {
        {CM_LOOK_UP_CODE, CmLookUpCode},
    };
}
