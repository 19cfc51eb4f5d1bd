/*
 * Stands between the engine and the workbook module, so that reading and writing workbooks costs
 * nothing until it is asked for. Installing only hands the engine two function pointers. Each call
 * through them looks its entry up by name in one shared module object and passes the arguments on,
 * or returns a failure code with the reason in the detail text when the entry cannot be had.
 */
#include "main/module_workbooks.h"

#include "engine/file/workbook/workbook_module.h"
#include "engine/file/workbook_functions.h"
#include "platform/services/program_module.h"

namespace {

platform::ProgramModule& workbookModule() {
    // A function's static is made at the first call, which is what puts the loading off, and the
    // one object then serves every later call.
    static platform::ProgramModule module(engine::kWorkbookModuleFile);
    return module;
}

template <typename Function>
Function moduleFunction(const char* name, std::string* detail) {
    Function function = workbookModule().function<Function>(name);
    if (!function && detail)
        *detail = "the workbook module cannot be loaded: " + workbookModule().error();
    return function;
}

engine::ResultCode readModuleWorkbook(std::string_view bytes, engine::Sheet& sheet,
                                      std::string* detail, std::string* note) {
    // Cleared before the lookup, so a failed load leaves no note from an earlier read.
    if (note) note->clear();
    auto read = moduleFunction<engine::WorkbookRead>("velmWorkbookRead", detail);
    return read ? read(bytes, sheet, detail, note) : engine::ReadFailed;
}

engine::ResultCode writeModuleXlsx(const engine::Sheet& sheet, std::string& bytes,
                                   std::string* detail) {
    auto write = moduleFunction<engine::WorkbookWriteXlsx>("velmWorkbookWriteXlsx", detail);
    return write ? write(sheet, bytes, detail) : engine::WriteFailed;
}

}  // namespace

void installWorkbookModule() {
    engine::installWorkbookFunctions({&readModuleWorkbook, &writeModuleXlsx});
}
