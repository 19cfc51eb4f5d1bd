// The engine's sheet controls, dialogs and printing under the script host,
// for the scenarios here: scenario_sheet_host --script SCRIPT [--transcript FILE] [ARG...].
#include "pdf_printing.h"
#include "platform/script/script_host.h"
#include "sheet_program.h"

int main(int argc, char** argv) {
    sheet_host::installPdfPrinting();
    return platform::script::runScriptCommandLine(argc, argv, &sheet_host::runSheetProgram);
}
