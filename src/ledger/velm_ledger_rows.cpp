#include "ledger/velm_ledger_rows.h"

#include "ledger/velm_cell_read.h"

std::vector<ledger::LedgerRow> VELMReadLedgerRows(engine::SSHandle h, int month,
                                                  std::int16_t lastRow,
                                                  ledger::FirstFailure& failure) {
    std::vector<ledger::LedgerRow> rows;
    rows.reserve(lastRow > 0 ? static_cast<std::size_t>(lastRow) : 0);
    for (std::int16_t row = 1; row <= lastRow; ++row) {
        ledger::LedgerRow r;
        r.month = month;
        r.row = row;
        r.date = VELMShownText(h, row, 1, failure);
        r.dateValue = VELMCellDate(h, row, 1, failure);
        r.description = VELMShownText(h, row, 2, failure);
        r.code = VELMShownText(h, row, 3, failure);
        r.debit = VELMCellNumber(h, row, 4, failure);
        r.adjusted = VELMCellNumber(h, row, 5, failure);
        r.credit = VELMCellNumber(h, row, 6, failure);
        r.debitError = r.debit == 0 && VELMShowsError(h, row, 4, failure);
        r.creditError = r.credit == 0 && VELMShowsError(h, row, 6, failure);
        rows.push_back(std::move(r));
    }
    return rows;
}
