#pragma once

#include <string>
#include <string_view>

// What kind of workbook a file is, told by its content whatever its name,
// and whether it can be read at all. Cheap: only a zip archive's table of
// contents is read.
namespace engine {

enum class WorkbookKind { None, OfficeOpenXml, OpenDocument, Xml2003, OldBinary };

// What the bytes are; None for anything that is no workbook (or a zip
// archive that cannot be read as one).
WorkbookKind workbookKind(std::string_view bytes);

// The kind, and in `refusal` why the bytes cannot be read as a workbook
// ("" when they can): a zip archive that is no workbook, damaged, packed in
// a way not read, naming a part outside itself, holding a part of over
// 128 MB or unpacking to over 256 MB; an old binary workbook
// (OldBinary); anything else (None).
WorkbookKind judgeWorkbook(std::string_view bytes, std::string& refusal);

}  // namespace engine
