// The engine's sheet controls, dialogs and printing under the script host,
// for the scenarios here: scenario_sheet_host --script SCRIPT [--transcript FILE] [ARG...].
// Printing writes PDF files as velm's does under the script host.
#include "engine/file/workbook/linked_workbooks.h"
#include "platform/qt/qt_printing.h"
#include "platform/script/script_host.h"
#include "sheet_program.h"

int main(int argc, char** argv) {
    engine::installLinkedWorkbooks();
    platform::qt::QtPrinting printing;
    return platform::script::runScriptCommandLine(argc, argv, &sheet_host::runSheetProgram);
}
