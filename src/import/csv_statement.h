#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "import/bank_transaction.h"
#include "import/csv_layout.h"

// Reading a bank's CSV file with a layout.
namespace bank {

// Calls `row` for every row of `text` split at `delimiter`, with its
// 1-based number; rows count as lines. The fields are UTF-8: `text` is, or
// (`windows1252`) each field is turned into UTF-8 as it is taken, so that a
// Windows-1252 file is not held twice. "" when the text is well-formed CSV,
// else where and why not ("line 3: quoted field is not closed").
std::string forEachCsvRow(std::string_view text, char delimiter,
                          const std::function<void(int line, const std::vector<std::string>&)>& row,
                          bool windows1252 = false);

// What the values of a layout's columns leave open: the date orders that
// fit every date, and whether amounts are written with a decimal comma.
struct CsvValueHints {
    std::vector<DateOrder> dateOrders;
    bool decimalComma = false;
};
CsvValueHints csvValueHints(std::string_view text, const CsvLayout& layout,
                            bool windows1252 = false);

// The layout for a file: the saved one named `name` (nothing when there is
// none: `why` says so), else the saved one of its header line, else one
// found from its header's column names. Nothing when none fits. Only the
// first line of `text` (UTF-8) is read.
std::optional<CsvLayout> findCsvLayout(std::string_view text, const std::string& name,
                                       std::string* why);

// The transactions of `text` read with `layout`, whose date order and
// decimal mark are known (else taken from csvValueHints; a date order still
// open is M/D/Y).
Statement readCsvStatement(std::string_view text, const CsvLayout& layout,
                           const ReadProgress& progress = {}, bool windows1252 = false);

}  // namespace bank
