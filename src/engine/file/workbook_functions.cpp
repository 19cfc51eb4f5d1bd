#include "engine/file/workbook_functions.h"

namespace engine {

namespace {
WorkbookFunctions installed;
}

void installWorkbookFunctions(WorkbookFunctions functions) {
    installed = functions;
}

const WorkbookFunctions& installedWorkbookFunctions() {
    return installed;
}

}  // namespace engine
