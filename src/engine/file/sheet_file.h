#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/result_codes.h"

// Reading and writing whole sheets to files.
//
// Native sheet files (".vts") keep everything the model holds; see
// docs/file-format.md. Other formats: ".csv" (read and write, chosen by the
// name), workbooks (read: Office Open XML, OpenDocument and Excel 2003 XML,
// told by their content; written as Office Open XML to names ending ".xlsx").
namespace engine {

class Sheet;

// File types as the call interface passes them.
enum SheetFileType : int16_t {
    FileTypeNone = 0,    // nothing was read
    FileTypeNative = 1,  // native ".vts"
    FileTypeOther = 2,   // ".csv" or a workbook
};

// Paths take either separator and are found whatever the case of their
// spelling (platform/services/paths.h).

// Reads `path` into `sheet`. The file is parsed into a fresh sheet that
// replaces `sheet` only when the whole file was read; on any failure `sheet`
// is left as it was. `fileType` is set to FileTypeNative for a native file,
// FileTypeOther for ".csv" or a workbook, FileTypeNone when nothing was read.
// Native files and workbooks are recognised by their content, a ".csv" file
// by its name.
// Codes: Ok, ReadFailed (missing or unreadable), NotASheetFile (damaged,
// truncated, foreign or too large), NewerVersion, UnknownFileType,
// OutOfMemory. `detail`, when given, receives a sentence that says where
// reading failed (for example "line 12: bad cell reference"). `note`, when
// given, receives what a workbook held that was not read ("" when nothing).
ResultCode readSheetFile(const std::string& path, Sheet& sheet, int16_t& fileType,
                         std::string* detail = nullptr, std::string* note = nullptr);

// The two steps of readSheetFile: the whole file of `resolvedPath` (a
// regular file of at most 256 MB) into `bytes`, and the sheet of the bytes
// of the file `path` (whose extension marks a ".csv" file).
ResultCode readWholeFile(const std::string& resolvedPath, std::string& bytes, std::string* detail);
ResultCode readSheetBytes(const std::string& path, std::string_view bytes, Sheet& sheet,
                          int16_t& fileType, std::string* detail = nullptr,
                          std::string* note = nullptr);

// Writes `sheet` to `path`: type FileTypeNative writes the native format
// whatever the extension; FileTypeOther picks the format by the extension
// (".xls" is refused with UnknownFileType: workbooks are written as ".xlsx").
// The file is replaced atomically; on failure the old file is untouched.
// Codes: Ok, WriteFailed, ReadOnlyFile, DiskFull, UnknownFileType, BadArgument.
ResultCode writeSheetFile(const std::string& path, const Sheet& sheet, int16_t fileType,
                          std::string* detail = nullptr);

// The format a file type and name select: the lower-cased extension with its
// dot (".vts", ".csv", ".xlsx", ".xls") or "" when none fits.
std::string sheetFormatFor(const std::string& path, int16_t fileType);

}  // namespace engine
