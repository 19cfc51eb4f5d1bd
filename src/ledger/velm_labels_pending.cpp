#include "ledger/first_failure.h"
#include "ledger/velm_labels_pending.h"

std::int16_t VELMLabelColHdrs(engine::SSHandle hview) {
    const char* headings[6] = {"A: Date",  "B: Description", "C: Code",
                               "D: Debit", "E: Adj Debit",   "F: Credit"};
    FirstFailure r;
    for (std::int16_t col = 1; col <= 6; ++col)
        r << engine::SSSETCOLTEXT(hview, col, headings[col - 1]);
    r << engine::SSSETCOLWIDTH(hview, 1, 1, 2288, 0);
    r << engine::SSSETCOLWIDTH(hview, 2, 2, 6370, 0);
    r << engine::SSSETCOLWIDTH(hview, 3, 3, 2288, 0);
    for (std::int16_t col = 4; col <= 6; ++col) r << engine::SSSETCOLWIDTH(hview, col, col, 3202, 0);
    r << engine::SSSETALLOWEDITHEADERS(hview, 0);
    return r.code();
}
