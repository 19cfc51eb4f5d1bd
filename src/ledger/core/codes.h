#pragma once

#include <span>
#include <string_view>

// The ledger codes of column C: what kind of debit an entry row is.

// The business-use share the tally applies to a row's debit.
enum class TallyClass { Vehicle, Office, Telephone, Utilities, AllOther };

struct LedgerCode {
    const char* code;   // "a=5yr"
    int command;        // the Asset or Expense menu command that inserts it
    const char* label;  // the line shown for it in the code dictionary
};

// The 44 codes of the Asset and Expense menus, in menu order.
std::span<const LedgerCode> VELMLedgerCodes();

// Accepted in column C besides the menu codes: "void" and the obsolete codes.
bool VELMIsAcceptedCode(std::string_view code);  // exact, case-sensitive
bool VELMIsObsoleteCode(std::string_view code);  // "a=40yr", "e=trav-v", "e=trav-o"

// The tally class of a code: last character a lower-case v (but not exactly
// "e=trav") vehicle, a lower-case f office, "e=tele" and "e=util" in any case
// telephone and utilities, everything else all other property.
TallyClass VELMTallyClassOf(std::string_view code);
