#pragma once

#include <optional>
#include <string>

#include "ledger/velm_cell_read.h"

// The faults of a ledger row's date against its ledger, each message ending
// in two blanks: a date of three parts that is no calendar date (99/99/99),
// a date outside the account's tax year, a date outside the ledger's month.
// `shown` is column A as shown, `value` the date A holds as a value (if
// any); `taxYear` is the account's, `month` the ledger's (1 to 12). A date
// text without three parts, and a tax year that is no year, are not judged
// here.
std::string VELMCheckDate(const std::string& shown, const std::optional<LedgerDate>& value,
                          int month, const std::string& taxYear);
