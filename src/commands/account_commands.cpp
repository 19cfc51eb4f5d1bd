// File | New Account, File | Open Account and Tools | Business Use.
#include "app/shell_state.h"
#include "commands/command_tables.h"
#include "commands/frame_shell.h"
#include "ledger/velm_account.h"
#include "ledger/velm_business_use.h"
#include "resources/command_ids.h"

void CmFileNewYear(SDIDecFrame& frame, ShellState& s) {
    FrameShell shell(frame, s);
    VELMNewAccountSetup(s.hview, shell);
}

void CmFileOpenAccount(SDIDecFrame& frame, ShellState& s) {
    FrameShell shell(frame, s);
    VELMOpenAccount(s.hview, shell);
}

void Cm_Tools_Business_Use(SDIDecFrame& frame, ShellState& s) {
    FrameShell shell(frame, s);
    VELMRecordBusinessUse(s.hview, shell);
}

void CM_ToolsOpenBusinessUse(SDIDecFrame& frame, ShellState& s) {
    FrameShell shell(frame, s);
    VELMOpenBusinessUseFile(s.hview, shell);
}

CommandTable accountCommands() {
    return {
        {CM_FILE_NEW_YEAR, CmFileNewYear},
        {CM_FILE_OPEN_ACCOUNT, CmFileOpenAccount},
        {CM_TOOLS_BUSINESS_USE, Cm_Tools_Business_Use},
        {CM_TOOLS_OPEN_BUSINESS_USE, CM_ToolsOpenBusinessUse},
    };
}
