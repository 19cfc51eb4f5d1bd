#include "app/ss_main.h"
#include "ledger/velm_api.h"

void VELMLabelColHdrs() {
    const char* headings[6] = {"A: Date",  "B: Description", "C: Code",
                               "D: Debit", "E: Adj Debit",   "F: Credit"};
    for (std::int16_t col = 1; col <= 6; ++col)
        sserr = engine::SSSETCOLTEXT(hview, col, headings[col - 1]);
    sserr = engine::SSSETCOLWIDTH(hview, 1, 1, 2288, 0);
    sserr = engine::SSSETCOLWIDTH(hview, 2, 2, 6370, 0);
    sserr = engine::SSSETCOLWIDTH(hview, 3, 3, 2288, 0);
    for (std::int16_t col = 4; col <= 6; ++col)
        sserr = engine::SSSETCOLWIDTH(hview, col, col, 3202, 0);
    sserr = engine::SSSETALLOWEDITHEADERS(hview, 0);
    if (frame) frame->JSSErrorHandler();
}
