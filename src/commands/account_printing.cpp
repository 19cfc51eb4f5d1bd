// File | Print VELM: All Months, Odd Months, Even Months and Statements.
#include "app/sdi_frame.h"
#include "app/shell_globals.h"
#include "commands/frame_shell.h"
#include "ledger/velm_account_printing.h"

void SDIDecFrame::CmFilePrintAllMonths() {
    FrameShell shell(*this);
    VELMPrintAllMonths(hview, shell);
    PrintAreaExist = 0;  // account printing prints its sheets whole
}

void SDIDecFrame::CmFilePrintOddMonths() {
    FrameShell shell(*this);
    VELMPrintOddMonths(hview, shell);
    PrintAreaExist = 0;  // account printing prints its sheets whole
}

void SDIDecFrame::CmFilePrintEvenMonths() {
    FrameShell shell(*this);
    VELMPrintEvenMonths(hview, shell);
    PrintAreaExist = 0;  // account printing prints its sheets whole
}

void SDIDecFrame::CmPrintVELMStatements() {
    FrameShell shell(*this);
    VELMPrintStatements(hview, shell);
    PrintAreaExist = 0;  // account printing prints its sheets whole
}
