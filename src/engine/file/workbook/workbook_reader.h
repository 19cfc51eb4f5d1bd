#pragma once

#include <string>
#include <string_view>

#include "engine/file/workbook/workbook_kind.h"
#include "engine/result_codes.h"

// Reading other programs' workbooks: Office Open XML (".xlsx"), OpenDocument
// (".ods") and Excel 2003 XML, through the workbook library. The kind is
// told by the content, whatever the file's name.
namespace engine {

class Sheet;

// Reads the first sheet of the workbook into `sheet` (a fresh one): values,
// texts, formulas, number formats, fonts, alignment, borders, fills,
// protection, column widths and row heights. A formula this program cannot
// compute (a function it does not know, a reference to another sheet) keeps
// the result the workbook saved, as a value.
// Codes: Ok; NotASheetFile (damaged, not a workbook, unpacking to too much,
// cells beyond the sheet's rows or columns); UnknownFileType (an old binary
// workbook); OutOfMemory; ReadFailed (the reader program is missing or
// cannot start). `detail` says why; on Ok, `note` receives what was
// left out (the other sheets, formulas kept as values) or "".
ResultCode readWorkbook(std::string_view bytes, Sheet& sheet, std::string* detail,
                        std::string* note);

// The same, read in this process (the workbook reader program's work).
ResultCode readWorkbookHere(std::string_view bytes, Sheet& sheet, std::string* detail,
                            std::string* note);

}  // namespace engine
