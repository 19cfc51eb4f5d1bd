#pragma once

#include <string>
#include <string_view>

// Office Open XML details the workbook library leaves out.
namespace engine {

class Sheet;

// The text as written, with the characters XML cannot hold written as
// _xHHHH_ ("_x000D_" a carriage return, "_x005F_" the underscore) restored.
std::string unescapedXlsxText(std::string_view text);

// A part of the workbook (`bytes`, a whole .xlsx) by its name, "" when it
// is not there.
std::string xlsxPart(std::string_view bytes, const std::string& name);

// Enters the texts the first sheet of the workbook (`bytes`, a whole .xlsx)
// keeps in its cells rather than among the shared texts. False when such a
// text lies beyond the sheet's rows or columns.
bool applyInlineTexts(std::string_view bytes, Sheet& sheet);

}  // namespace engine
