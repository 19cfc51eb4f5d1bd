// Tools | Yearly Statement, Periodic Statement, Balance Review and Group Misc.
#include "app/sdi_frame.h"
#include "app/shell_state.h"
#include "commands/command_tables.h"
#include "commands/frame_shell.h"
#include "ledger/dialogs/d_period.h"
#include "ledger/velm_day_to_date.h"
#include "ledger/velm_review_statements.h"
#include "ledger/velm_statement.h"
#include "ledger/velm_tally.h"
#include "resources/command_ids.h"

void Cm_Tools_Year_Statement(SDIDecFrame& frame, ShellState& s) {
    FrameShell shell(frame, s);
    VELMYearStatement(s.hview, shell);
}

void Cm_ToolsOpenYear(SDIDecFrame& frame, ShellState& s) {
    FrameShell shell(frame, s);
    VELMOpenStatementFile(s.hview, shell, "yr", "Yearly Statement", kStatementReminder);
}

void Cm_Tools_Periodic_Statement(SDIDecFrame& frame, ShellState& s) {
    FrameShell shell(frame, s);
    VELMPeriodicStatement(s.hview, shell);
}

void Cm_ToolsOpenLastPeriod(SDIDecFrame& frame, ShellState& s) {
    FrameShell shell(frame, s);
    VELMOpenStatementFile(s.hview, shell, "per", "Periodic Statement", kPeriodicReminder);
}

void Cm_Tools_Balance_Statement(SDIDecFrame& frame, ShellState& s) {
    FrameShell shell(frame, s);
    VELMBalanceStatement(s.hview, shell, VELMCurrentTallyRates());
}

void Cm_ToolsOpenBalance(SDIDecFrame& frame, ShellState& s) {
    FrameShell shell(frame, s);
    VELMOpenStatementFile(s.hview, shell, "bal", "Balance Review", kStatementReminder);
}

void CmToolsGroupMisc(SDIDecFrame& frame, ShellState& s) {
    FrameShell shell(frame, s);
    VELMGroupMisc(s.hview, shell, VELMCurrentTallyRates());
}

void CmToolsOpenGroupMisc(SDIDecFrame& frame, ShellState& s) {
    FrameShell shell(frame, s);
    VELMOpenStatementFile(s.hview, shell, "grp", "Miscellaneous Itemization", kStatementReminder);
}

void CmToolsDayToDate(SDIDecFrame& frame, ShellState& s) {
    frame.JEditMark("Day to Date");
    FrameShell shell(frame, s);
    VELMDayToDate(s.hview, shell);
}

CommandTable statementCommands() {
    return {
        {CM_TOOLS_YEAR_STATEMENT, Cm_Tools_Year_Statement},
        {CM_TOOLS_OPEN_YEAR, Cm_ToolsOpenYear},
        {CM_TOOLS_PERIODIC_STATEMENT, Cm_Tools_Periodic_Statement},
        {CM_TOOLS_OPEN_LAST_PERIOD, Cm_ToolsOpenLastPeriod},
        {CM_TOOLS_BALANCE_STATEMENT, Cm_Tools_Balance_Statement},
        {CM_TOOLS_OPEN_BALANCE, Cm_ToolsOpenBalance},
        {CM_TOOLS_GROUP_MISC, CmToolsGroupMisc},
        {CM_TOOLS_OPEN_GROUP_MISC, CmToolsOpenGroupMisc},
        {CM_TOOLS_DAY_TO_DATE, CmToolsDayToDate},
    };
}
