// The ledger's layouts on the sheet in the view, reported as every command is.
#include "app/sdi_frame.h"
#include "app/shell_globals.h"
#include "ledger/velm_api.h"
#include "ledger/velm_codes.h"

void SDIDecFrame::JLabelColHdrs() {
    sserr = VELMLabelColHdrs(hview);
    JSSErrorHandler();
}

void SDIDecFrame::JDocWelcome() {
    CmFileNew();
    sserr = VELMdocWelcome(hview);
    JSSErrorHandler();
}

void SDIDecFrame::JInsertAECode(const char* code) {
    JEditMark("Code");
    sserr = VELMInsertAECode(hview, code);
    JSSErrorHandler();
    JEditCellToBar();
    IsSSModified = 1;
}
