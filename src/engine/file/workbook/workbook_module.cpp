/*
 * Passes the module's two entry points on to readWorkbook() and writeXlsx(); the C linkage keeps
 * their names unmangled, so that a program loading the library can look them up by name.
 */
#include "engine/file/workbook/workbook_module.h"

#include "engine/file/workbook/workbook_reader.h"
#include "engine/file/workbook/xlsx_writer.h"

extern "C" {

engine::ResultCode velmWorkbookRead(std::string_view bytes, engine::Sheet& sheet,
                                    std::string* detail, std::string* note) {
    return engine::readWorkbook(bytes, sheet, detail, note);
}

engine::ResultCode velmWorkbookWriteXlsx(const engine::Sheet& sheet, std::string& bytes,
                                         std::string* detail) {
    return engine::writeXlsx(sheet, bytes, detail);
}
}
