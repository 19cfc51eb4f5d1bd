/*
 * Passes readWorkbook and writeXlsx by address, the reader first, so both must be linked in.
 */
#include "engine/file/workbook/linked_workbooks.h"

#include "engine/file/workbook/workbook_reader.h"
#include "engine/file/workbook/xlsx_writer.h"
#include "engine/file/workbook_functions.h"

namespace engine {

void installLinkedWorkbooks() {
    installWorkbookFunctions({&readWorkbook, &writeXlsx});
}

}  // namespace engine
