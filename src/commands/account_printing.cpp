// File | Print VELM: All Months, Odd Months, Even Months and Statements.
#include "app/sdi_frame.h"
#include "app/shell_globals.h"
#include "commands/frame_shell.h"
#include "ledger/velm_account_printing.h"

void SDIDecFrame::CmFilePrintAllMonths() {
    FrameShell shell(*this);
    VELMPrintAllMonths(hview, shell);
}

void SDIDecFrame::CmFilePrintOddMonths() {
    FrameShell shell(*this);
    VELMPrintOddMonths(hview, shell);
}

void SDIDecFrame::CmFilePrintEvenMonths() {
    FrameShell shell(*this);
    VELMPrintEvenMonths(hview, shell);
}

void SDIDecFrame::CmPrintVELMStatements() {
    FrameShell shell(*this);
    VELMPrintStatements(hview, shell);
}
