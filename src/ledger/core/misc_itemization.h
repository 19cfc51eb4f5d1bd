#pragma once

#include <span>
#include <vector>

#include "ledger/core/ledger_row.h"
#include "ledger/core/row_list.h"

namespace ledger {

// The rows of the miscellaneous itemization: those coded exactly "a=misc"
// and those coded exactly "e=misc", each in the order they were added,
// whatever their amounts; a debit that shows an error among them is named.
struct MiscItemization {
    std::vector<LedgerRow> assets, expenses;
    VELMRowList unreadable;
};
// Adds the items of `rows` to `items` (a run adds its months one by one).
void addMiscItems(std::span<const LedgerRow> rows, MiscItemization& items);

}  // namespace ledger
