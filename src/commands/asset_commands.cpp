// Tools | Assets and Tools | Mileage.
#include "app/shell_state.h"
#include "commands/command_tables.h"
#include "commands/frame_shell.h"
#include "ledger/velm_asset_register.h"
#include "ledger/velm_mileage_log.h"
#include "resources/command_ids.h"

void CmToolsAssetRegister(SDIDecFrame& frame, ShellState& s) {
    FrameShell shell(frame, s);
    VELMAssetRegister(s.hview, shell);
}

void CmToolsOpenAssetRegister(SDIDecFrame& frame, ShellState& s) {
    FrameShell shell(frame, s);
    VELMOpenAssetRegister(s.hview, shell);
}

void CmToolsChangeAsset(SDIDecFrame& frame, ShellState& s) {
    FrameShell shell(frame, s);
    VELMChangeAsset(s.hview, shell);
}

void CmToolsOpenMileage(SDIDecFrame& frame, ShellState& s) {
    FrameShell shell(frame, s);
    VELMOpenMileageLog(s.hview, shell);
}

void CmToolsMileageSummary(SDIDecFrame& frame, ShellState& s) {
    FrameShell shell(frame, s);
    VELMMileageSummary(s.hview, shell);
}

void CmToolsStandardMileage(SDIDecFrame& frame, ShellState& s) {
    FrameShell shell(frame, s);
    VELMChooseStandardMileage(s.hview, shell);
}

CommandTable assetCommands() {
    return {
        {CM_TOOLS_ASSET_REGISTER, CmToolsAssetRegister},
        {CM_TOOLS_OPEN_ASSET_REGISTER, CmToolsOpenAssetRegister},
        {CM_TOOLS_CHANGE_ASSET, CmToolsChangeAsset},
        {CM_TOOLS_OPEN_MILEAGE, CmToolsOpenMileage},
        {CM_TOOLS_MILEAGE_SUMMARY, CmToolsMileageSummary},
        {CM_TOOLS_STANDARD_MILEAGE, CmToolsStandardMileage},
    };
}
