#pragma once

#include <string>
#include <string_view>

#include "engine/result_codes.h"

// A sheet as comma-separated text: the cells' values, one line a row.
namespace engine {

class Sheet;

// Rows 1..lastRow, columns 1..lastCol. Numbers in the General format are
// written in full, other numbers as displayed; formulas give their value;
// texts that other programs would run as a formula get a leading apostrophe.
std::string writeCsvSheet(const Sheet& sheet);

// Every field is entered into a fresh `out` as if typed (a field that is not
// a valid formula stays text). Codes: Ok, NotASheetFile (a zero byte, bad
// quoting, or more rows or columns than a sheet holds; reading stops there
// and `out`, holding part of the file, is to be thrown away).
ResultCode readCsvSheet(std::string_view bytes, Sheet& out, std::string* detail = nullptr);

}  // namespace engine
