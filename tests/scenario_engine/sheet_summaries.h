#pragma once

#include <string>

namespace engine {
class Sheet;
}

// One-line readings of a sheet, for a transcript to show what a dialog did.
namespace sheet_host {

// The cell's appearance, size and protection:
// B2 font "Arial" 10 bold color 0000FF; align right top wrap; format "0.00";
// borders L none T thin ...; back none; height 12.75 width 9; locked
std::string styleSummary(const engine::Sheet& sheet, int row, int col);
std::string pageSetupSummary(const engine::Sheet& sheet);
std::string calculationSummary(const engine::Sheet& sheet);
// The palette entries that differ from the defaults, "palette default" when none.
std::string paletteSummary(const engine::Sheet& sheet);

// "B2", "B" for a column heading (row 0), "2" for a row heading (col 0).
std::string cellName(long row, long col);

}  // namespace sheet_host
