#pragma once

#include <string>
#include <string_view>

#include "engine/result_codes.h"

// The entry points of the workbook module: the workbook reader and writer
// (with the libraries they use) built as a shared library beside the
// program, which loads it on the first workbook it reads or writes. The
// module takes the rest of the engine from the program that loads it.
namespace engine {
class Sheet;
}

extern "C" {
// readWorkbook and writeXlsx of the module.
engine::ResultCode velmWorkbookRead(std::string_view bytes, engine::Sheet& sheet,
                                    std::string* detail, std::string* note);
engine::ResultCode velmWorkbookWriteXlsx(const engine::Sheet& sheet, std::string& bytes,
                                         std::string* detail);
}

namespace engine {
inline constexpr const char* kWorkbookModuleFile = "velm-workbooks.so";
using WorkbookRead = decltype(&velmWorkbookRead);
using WorkbookWriteXlsx = decltype(&velmWorkbookWriteXlsx);
}  // namespace engine
