// The program's own readWorkbook and writeXlsx: they load the workbook
// module (engine/file/workbook/workbook_module.h) on first use, so a run that touches
// no workbook never loads the workbook libraries. Being the program's own,
// they stand in for the engine library's, which are then not linked.
#include "engine/file/workbook/workbook_module.h"
#include "engine/file/workbook/workbook_reader.h"
#include "engine/file/workbook/xlsx_writer.h"
#include "platform/services/program_module.h"

namespace engine {

namespace {

platform::ProgramModule& workbookModule() {
    static platform::ProgramModule module(kWorkbookModuleFile);
    return module;
}

template <typename Function>
Function moduleFunction(const char* name, std::string* detail) {
    Function function = workbookModule().function<Function>(name);
    if (!function && detail)
        *detail = "the workbook module cannot be loaded: " + workbookModule().error();
    return function;
}

}  // namespace

ResultCode readWorkbook(std::string_view bytes, Sheet& sheet, std::string* detail,
                        std::string* note) {
    if (note) note->clear();
    auto read = moduleFunction<WorkbookRead>("velmWorkbookRead", detail);
    return read ? read(bytes, sheet, detail, note) : ReadFailed;
}

ResultCode writeXlsx(const Sheet& sheet, std::string& bytes, std::string* detail) {
    auto write = moduleFunction<WorkbookWriteXlsx>("velmWorkbookWriteXlsx", detail);
    return write ? write(sheet, bytes, detail) : WriteFailed;
}

}  // namespace engine
