// File | New Account, File | Open Account and Tools | Business Use.
#include "app/sdi_frame.h"
#include "app/shell_globals.h"
#include "commands/frame_shell.h"
#include "ledger/velm_account.h"
#include "ledger/velm_business_use.h"

void SDIDecFrame::CmFileNewYear() {
    FrameShell shell(*this);
    VELMNewAccountSetup(hview, shell);
}

void SDIDecFrame::CmFileOpenAccount() {
    FrameShell shell(*this);
    VELMOpenAccount(hview, shell);
}

void SDIDecFrame::Cm_Tools_Business_Use() {
    FrameShell shell(*this);
    VELMRecordBusinessUse(hview, shell);
}

void SDIDecFrame::CM_ToolsOpenBusinessUse() {
    FrameShell shell(*this);
    VELMOpenBusinessUseFile(hview, shell);
}
