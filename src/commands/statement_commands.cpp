// Tools | Yearly Statement, Periodic Statement, Balance Review and Group Misc.
#include "app/sdi_frame.h"
#include "app/shell_globals.h"
#include "commands/frame_shell.h"
#include "ledger/dialogs/d_period.h"
#include "ledger/velm_day_to_date.h"
#include "ledger/velm_review_statements.h"
#include "ledger/velm_statement.h"
#include "ledger/velm_tally.h"

void SDIDecFrame::Cm_Tools_Year_Statement() {
    FrameShell shell(*this);
    VELMYearStatement(hview, shell);
}

void SDIDecFrame::Cm_ToolsOpenYear() {
    FrameShell shell(*this);
    VELMOpenStatementFile(hview, shell, "yr", "Yearly Statement", kStatementReminder);
}

void SDIDecFrame::Cm_Tools_Periodic_Statement() {
    FrameShell shell(*this);
    VELMPeriodicStatement(hview, shell);
}

void SDIDecFrame::Cm_ToolsOpenLastPeriod() {
    FrameShell shell(*this);
    VELMOpenStatementFile(hview, shell, "per", "Periodic Statement", kPeriodicReminder);
}

void SDIDecFrame::Cm_Tools_Balance_Statement() {
    FrameShell shell(*this);
    VELMBalanceStatement(hview, shell, VELMCurrentTallyRates());
}

void SDIDecFrame::Cm_ToolsOpenBalance() {
    FrameShell shell(*this);
    VELMOpenStatementFile(hview, shell, "bal", "Balance Review", kStatementReminder);
}

void SDIDecFrame::CmToolsGroupMisc() {
    FrameShell shell(*this);
    VELMGroupMisc(hview, shell, VELMCurrentTallyRates());
}

void SDIDecFrame::CmToolsOpenGroupMisc() {
    FrameShell shell(*this);
    VELMOpenStatementFile(hview, shell, "grp", "Miscellaneous Itemization", kStatementReminder);
}

void SDIDecFrame::CmToolsDayToDate() {
    JEditMark("Day to Date");
    FrameShell shell(*this);
    VELMDayToDate(hview, shell);
}
