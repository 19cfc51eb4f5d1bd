#include "ledger/core/misc_itemization.h"

namespace ledger {

void addMiscItems(std::span<const LedgerRow> rows, MiscItemization& items) {
    for (const LedgerRow& r : rows) {
        const bool asset = r.code == "a=misc";
        if (!asset && r.code != "e=misc") continue;
        if (r.debit == 0 && r.debitError) items.unreadable.add(r.month, r.row, "D");
        (asset ? items.assets : items.expenses).push_back(r);
    }
}

}  // namespace ledger
