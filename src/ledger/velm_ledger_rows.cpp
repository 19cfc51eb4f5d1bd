#include "ledger/velm_ledger_rows.h"

#include "ledger/velm_cell_read.h"

std::vector<ledger::LedgerRow> VELMReadLedgerRows(engine::SSHandle h, int month,
                                                  std::int16_t lastRow,
                                                  ledger::FirstFailure& failure,
                                                  RowReading reading) {
    const bool whole = reading == RowReading::Whole;
    const bool dates = reading != RowReading::ForSums;
    std::vector<ledger::LedgerRow> rows;
    rows.reserve(lastRow > 0 ? static_cast<std::size_t>(lastRow) : 0);
    for (std::int16_t row = 1; row <= lastRow; ++row) {
        ledger::LedgerRow& r = rows.emplace_back();
        r.month = month;
        r.row = row;
        r.debit = VELMCellNumber(h, row, 4, failure);
        r.credit = VELMCellNumber(h, row, 6, failure);
        // The sums look at an error only where the amounts add up to 0.
        const bool counts = r.debit + r.credit != 0;
        if (whole || !counts) {
            r.debitError = r.debit == 0 && VELMShowsError(h, row, 4, failure);
            r.creditError = r.credit == 0 && VELMShowsError(h, row, 6, failure);
        }
        if (!whole && !counts) continue;
        r.code = VELMShownText(h, row, 3, failure);
        r.adjusted = VELMCellNumber(h, row, 5, failure);
        const bool total = r.code == "void";
        if (whole || total || dates) r.date = VELMShownText(h, row, 1, failure);
        if (whole || total) r.description = VELMShownText(h, row, 2, failure);
        if (dates) r.dateValue = VELMCellDate(h, row, 1, failure);
    }
    return rows;
}
