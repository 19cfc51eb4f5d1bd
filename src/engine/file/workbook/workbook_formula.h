#pragma once

#include <optional>
#include <string>
#include <string_view>

// Formulas of other programs' workbooks in this program's formula language.
namespace engine {

enum class FormulaGrammar {
    A1,    // Office Open XML: SUM(A1:B2), without the "="
    Open,  // OpenDocument: of:=SUM([.A1:.B2]) with ";" between arguments
    R1C1,  // Excel 2003 XML: =SUM(R[-2]C:R[-1]C), relative to the formula's cell
};

// The formula's text without its "=" in this program's language, or nothing
// when it uses what a single sheet cannot hold (other sheets, names, other
// files, arrays). The result still has to parse; `row` and `col` are the
// formula's own cell (1-based), which R1C1 references are counted from.
std::optional<std::string> translateFormula(std::string_view text, FormulaGrammar grammar, int row,
                                            int col);

}  // namespace engine
