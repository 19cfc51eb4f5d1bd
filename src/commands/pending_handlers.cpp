// Handlers bound in the command table whose commands are not built yet.
#include "app/sdi_frame.h"
#include "app/shell_globals.h"

void SDIDecFrame::CmFilePrintAllMonths() {}
void SDIDecFrame::CmFilePrintOddMonths() {}
void SDIDecFrame::CmFilePrintEvenMonths() {}
void SDIDecFrame::CmPrintVELMStatements() {}
void SDIDecFrame::Cm_Tools_Year_Statement() {}
void SDIDecFrame::Cm_ToolsOpenYear() {}
void SDIDecFrame::Cm_Tools_Periodic_Statement() {}
void SDIDecFrame::Cm_ToolsOpenLastPeriod() {}
void SDIDecFrame::Cm_Tools_Balance_Statement() {}
void SDIDecFrame::Cm_ToolsOpenBalance() {}
void SDIDecFrame::CmToolsGroupMisc() {}
void SDIDecFrame::CmToolsOpenGroupMisc() {}
void SDIDecFrame::CmToolsDayToDate() {}
