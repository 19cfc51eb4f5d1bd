// File | Print VELM: All Months, Odd Months, Even Months and Statements.
#include "app/shell_state.h"
#include "commands/command_tables.h"
#include "commands/frame_shell.h"
#include "ledger/velm_account_printing.h"
#include "resources/command_ids.h"

void CmFilePrintAllMonths(SDIDecFrame& frame, ShellState& s) {
    FrameShell shell(frame, s);
    VELMPrintAllMonths(s.hview, shell);
    s.PrintAreaExist = 0;  // account printing prints its sheets whole
}

void CmFilePrintOddMonths(SDIDecFrame& frame, ShellState& s) {
    FrameShell shell(frame, s);
    VELMPrintOddMonths(s.hview, shell);
    s.PrintAreaExist = 0;  // account printing prints its sheets whole
}

void CmFilePrintEvenMonths(SDIDecFrame& frame, ShellState& s) {
    FrameShell shell(frame, s);
    VELMPrintEvenMonths(s.hview, shell);
    s.PrintAreaExist = 0;  // account printing prints its sheets whole
}

void CmPrintVELMStatements(SDIDecFrame& frame, ShellState& s) {
    FrameShell shell(frame, s);
    VELMPrintStatements(s.hview, shell);
    s.PrintAreaExist = 0;  // account printing prints its sheets whole
}

CommandTable accountPrintingCommands() {
    return {
        {CM_FILE_PRINT_ALL_MONTHS, CmFilePrintAllMonths},
        {CM_FILE_PRINT_ODD_MONTHS, CmFilePrintOddMonths},
        {CM_FILE_PRINT_EVEN_MONTHS, CmFilePrintEvenMonths},
        {CM_PRINT_VELM_STATEMENTS, CmPrintVELMStatements},
    };
}
