#pragma once

// Installs the program's workbook functions: they load the workbook module
// (engine/file/workbook/workbook_module.h) on first use, so a run that
// touches no workbook never loads the workbook libraries.
void installWorkbookModule();
