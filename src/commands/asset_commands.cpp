// Tools | Assets and Tools | Mileage.
#include "app/sdi_frame.h"
#include "app/shell_globals.h"
#include "commands/frame_shell.h"
#include "ledger/velm_asset_register.h"
#include "ledger/velm_mileage_log.h"

void SDIDecFrame::CmToolsAssetRegister() {
    FrameShell shell(*this);
    VELMAssetRegister(hview, shell);
}

void SDIDecFrame::CmToolsOpenAssetRegister() {
    FrameShell shell(*this);
    VELMOpenAssetRegister(hview, shell);
}

void SDIDecFrame::CmToolsChangeAsset() {
    FrameShell shell(*this);
    VELMChangeAsset(hview, shell);
}

void SDIDecFrame::CmToolsOpenMileage() {
    FrameShell shell(*this);
    VELMOpenMileageLog(hview, shell);
}

void SDIDecFrame::CmToolsMileageSummary() {
    FrameShell shell(*this);
    VELMMileageSummary(hview, shell);
}

void SDIDecFrame::CmToolsStandardMileage() {
    FrameShell shell(*this);
    VELMChooseStandardMileage(hview, shell);
}
