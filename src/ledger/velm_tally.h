#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/api/engine_calls.h"
#include "ledger/velm_codes.h"

struct BusinessUseRecord;
class SheetShell;

// The business-use values a tally applies, each checked once: the value of
// a class, or nothing when column E of that class is left alone ("void" in
// any case, or a value that is not a plain decimal number).
struct TallyRates {
    std::optional<std::string> vehicle, office, telePercent, teleSubtract, utilities, allOthers;
    bool percentMethod = true;          // the telephone's percent method, else its subtraction
    std::vector<std::string> problems;  // one message for each value that is neither
};
TallyRates VELMTallyRates(const BusinessUseRecord& use);
// The rates of the stored business-use settings, read now into `dPBUx`.
TallyRates VELMCurrentTallyRates();

// The adjusted-debit formula for column E of `row`, or nothing to leave E
// as it is: "=(D12*80.00/100)" for the percent classes, "=(D7-15.00)" for
// the telephone's subtraction.
std::optional<std::string> VELMAdjustedDebitFormula(int row, std::string_view code,
                                                    const TallyRates& rates);

// What that formula gives for `rows` debits of `code` that add up to
// `debit` (a statement row's sum): debit * percent / 100, or debit less the
// telephone's subtraction once for each row; nothing where column E is left
// as it is.
std::optional<double> VELMAdjustedDebitValue(std::string_view code, double debit, int rows,
                                             const TallyRates& rates);

// Whether a row carries the whole signature of a TOTAL row: A "note", B
// beginning "TOTAL (last:", C "void".
bool VELMIsTotalRow(std::string_view a, std::string_view b, std::string_view c);

// The sum of column `col` (a letter) over rows 1 to `last`, leaving out the
// TOTAL rows `skip` (ascending): =SUM(D1:D11), =SUM(D1:D9,D11:D15).
std::string VELMTotalFormula(char col, int last, const std::vector<int>& skip);

// Whether `entry` is a sum over column `col` of rows above `row` only, as
// the sums of a TOTAL row are: =SUM(D1:D4), =SUM(D1:D9,D11:D15).
bool VELMIsSumOfRowsAbove(std::string_view entry, char col, int row);

// The last row of the sheet in the view, in `last`; false when a TOTAL row
// cannot be added below it, its last row being neither a TOTAL row nor
// above the sheet's two last rows (two free rows are needed below it).
bool VELMTotalRowFits(engine::SSHandle hview, std::int16_t& last);

// The message for a sheet whose TOTAL row cannot be added; `sheet` names it
// ("March" or "the sheet"), `last` is its last row.
std::string VELMNoRoomForTotalText(const std::string& sheet, int last);

// Tools | Recalculate on the sheet in the view: recalculates, writes the
// adjusted-debit formula of every coded row into column E, writes or
// rewrites the TOTAL row, formats D to F as money and marks the sheet
// changed. A row that was a TOTAL row and was partly typed over loses what
// is left of its sums and its code "void" first (the user's entries stay).
// Failures are reported through `shell`; the first failed write ends the
// tally. Returns the first engine failure (0: none); engine::NotAllowed,
// after VELMNoRoomForTotalText, when no TOTAL row can be added (nothing
// is written then).
// The sheet is marked changed only when the tally changed something in it.
std::int16_t VELMRecalculate(engine::SSHandle hview, SheetShell& shell, const TallyRates& rates);

// Whether the cells, styles or sizes of the sheet in the view changed since
// SSGETREVISION gave `revision` (true when it cannot be told).
bool VELMSheetChangedSince(engine::SSHandle hview, std::uint64_t revision);
