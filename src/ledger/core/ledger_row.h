#pragma once

#include <optional>
#include <string>

// The day, month and year of a date value typed with its day (3/25/2026,
// Jan 5, 15-Mar-97), whatever the cell's format shows.
struct LedgerDate {
    int year = 0, month = 0, day = 0;
};

namespace ledger {

// One row of a month ledger as the statements read it.
struct LedgerRow {
    int month = 0, row = 0;               // the month of its ledger (1 to 12) and its row there
    std::string date;                     // column A as shown
    std::optional<LedgerDate> dateValue;  // A's date value, when it holds one typed with its day
    std::string description;              // B as shown
    std::string code;                     // C as shown
    double debit = 0, adjusted = 0, credit = 0;    // D, E and F; 0 where there is no number
    bool debitError = false, creditError = false;  // D or F shows an error (read as 0)
};

}  // namespace ledger
