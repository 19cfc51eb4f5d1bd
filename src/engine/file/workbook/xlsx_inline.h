#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/file/zip/zip_directory.h"

// Office Open XML details the workbook library leaves out.
namespace engine {

class Sheet;

// The text as written, with the characters XML cannot hold written as
// _xHHHH_ ("_x000D_" a carriage return, "_x005F_" the underscore) restored.
std::string unescapedXlsxText(std::string_view text);

// The part of the unpacked workbook of that name, "" when there is none.
std::string_view partNamed(const std::vector<ZipPart>& parts, std::string_view name);

// A part of the unpacked workbook by its name, "" when there is none.
using PartLookup = std::function<std::string_view(std::string_view name)>;

// Enters the texts the first sheet of the unpacked workbook keeps in its
// cells rather than among the shared texts. False when such a text lies
// beyond the sheet's rows or columns.
bool applyInlineTexts(const PartLookup& part, Sheet& sheet);
bool applyInlineTexts(const std::vector<ZipPart>& parts, Sheet& sheet);

}  // namespace engine
