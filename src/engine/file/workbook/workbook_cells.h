#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/file/workbook/workbook_formula.h"
#include "engine/formula/formula.h"
#include "engine/formula/value.h"

// Putting what a workbook's cells hold into a sheet, the way a user would
// have typed it, for every workbook reader.
namespace engine {

class Sheet;

// A text, with an apostrophe only where it would otherwise read as
// something else (a number, a date, a formula).
void enterText(Sheet& sheet, int row, int col, const std::string& text);

// A number, entered as its formatted text where that reads back as the very
// same number ("$1,234.50", "12%", "1/15/1996"); the cell's format must be
// set first.
void enterNumber(Sheet& sheet, int row, int col, double number);

// Any value (a formula's saved result kept as a value); a text naming an
// error ("#N/A") is that error.
void enterValue(Sheet& sheet, int row, int col, const Value& value);

// The workbook's formula as this program's, or nothing when this program
// cannot compute it (a function it does not know, another sheet, a name).
std::optional<Formula> workbookFormula(std::string_view text, FormulaGrammar grammar, int row,
                                       int col);

// The sentences a read gives back about what it left out: the sheets after
// the first, the cells whose formulas were kept as values ("B3"). "" when
// nothing was left out.
std::string leftOutNote(const std::vector<std::string>& sheetNames,
                        const std::vector<std::string>& keptAsValues);

// At most 100 bytes of a name or message (cut at a character), "..." after.
std::string shortened(std::string text);

}  // namespace engine
