#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ledger/core/codes.h"

// What the tally writes: column E's adjusted debits by the business-use
// rates, and the TOTAL row.

// The business-use values a tally applies, each checked once: the value of
// a class, or nothing when column E of that class is left alone ("void" in
// any case, or a value that is not a plain decimal number).
struct TallyRates {
    std::optional<std::string> vehicle, office, telePercent, teleSubtract, utilities, allOthers;
    bool percentMethod = true;          // the telephone's percent method, else its subtraction
    std::vector<std::string> problems;  // one message for each value that is neither
};

// The adjusted-debit formula for column E of `row`, or nothing to leave E
// as it is: "=(D12*80.00/100)" for the percent classes, "=(D7-15.00)" for
// the telephone's subtraction.
std::optional<std::string> VELMAdjustedDebitFormula(int row, std::string_view code,
                                                    const TallyRates& rates);
// What follows "=(D" and the row in that formula for the codes of class
// `c`: "*80.00/100)", "-15.00)"; nothing to leave E as it is.
std::optional<std::string> VELMAdjustedDebitTail(TallyClass c, const TallyRates& rates);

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
