#pragma once

#include <string>

#include "engine/result_codes.h"

namespace engine {

class Sheet;

// The sheet as an Office Open XML workbook of one worksheet: values,
// formulas with their last results, number formats, fonts, borders, fills,
// alignment, column widths, row heights, page breaks, print areas, page
// setup and protection. The workbook library works in a folder of its own in
// the temporary folder ($TMPDIR, else /tmp). Codes: Ok, DiskFull (the
// temporary folder is full), WriteFailed (`detail` says why).
ResultCode writeXlsx(const Sheet& sheet, std::string& bytes, std::string* detail = nullptr);

}  // namespace engine
