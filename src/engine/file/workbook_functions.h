#pragma once

#include <string>
#include <string_view>

#include "engine/result_codes.h"

// How this program reads and writes workbooks (.xlsx, .ods, ...): each
// program installs them once at its start, either the engine's own, linked
// in (workbook/linked_workbooks.h), or ones that load the workbook module.
// Until then sheet files of those kinds fail with ReadFailed / WriteFailed.
namespace engine {

class Sheet;

struct WorkbookFunctions {
    // readWorkbook and writeXlsx (workbook/workbook_reader.h, xlsx_writer.h).
    ResultCode (*read)(std::string_view bytes, Sheet& sheet, std::string* detail,
                       std::string* note) = nullptr;
    ResultCode (*writeXlsx)(const Sheet& sheet, std::string& bytes, std::string* detail) = nullptr;
};

void installWorkbookFunctions(WorkbookFunctions functions);
const WorkbookFunctions& installedWorkbookFunctions();

}  // namespace engine
