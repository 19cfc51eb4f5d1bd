// The code dictionary, opened for the active row.
#include "app/sdi_frame.h"
#include "app/shell_globals.h"
#include "dictionary/d_dict.h"
#include "ledger/velm_settings.h"
#include "platform/services/profile.h"

void SDIDecFrame::CmLookUpCode() {
    char appDir[256];
    platform::GetPrivateProfileString("Setup", "AppDir", "error", appDir, sizeof appDir, kVelmIni);
    D_Dict dialog(this, hview, appDir);
    int result = dialog.Execute();
    sserr = dialog.sserr;
    JSSErrorHandler();
    if (result != platform::IDOK) return;
    JEditCellToBar();
    if (dialog.codeWritten) IsSSModified = 1;
}
