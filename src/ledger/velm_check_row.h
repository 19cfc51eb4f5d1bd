#pragma once

#include <string>

// What entry checking reads of one ledger row.
struct LedgerRowCells {
    std::string date;          // A, as shown
    std::string description;   // B, as shown
    std::string code;          // C, as shown
    double debit = 0;          // D, 0 when empty or not a number
    double credit = 0;         // F
    bool dateIsValue = false;  // A holds a date value (its day, month and year are its own)
    std::string debitEntry{};  // D and F as typed (a formula with its "=")
    std::string creditEntry{};
    std::string debitError{};  // D and F when they show an error value (#DIV/0!), else empty
    std::string creditError{};
};

// The report for row `row`: the messages of every check the row fails, each
// ending in two blanks; empty when the row passes.
std::string VELMCheckRow(int row, const LedgerRowCells& cells);

// Whether a date text has three parts (1/15/96, 1-15-96, Jan 15 96).
bool VELMDateHasThreeParts(const std::string& date);
