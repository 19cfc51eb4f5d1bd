#include "engine/api/engine_calls.h"
#include "ledger/result_code.h"
#include "ledger/velm_api.h"

std::int16_t VELMLabelColHdrs(engine::SSHandle hview) {
    const char* headings[6] = {"A: Date",  "B: Description", "C: Code",
                               "D: Debit", "E: Adj Debit",   "F: Credit"};
    ledger::FirstFailure result;
    for (std::int16_t col = 1; col <= 6; ++col)
        result = engine::SSSETCOLTEXT(hview, col, headings[col - 1]);
    result = engine::SSSETCOLWIDTH(hview, 1, 1, 2288, 0);
    result = engine::SSSETCOLWIDTH(hview, 2, 2, 6370, 0);
    result = engine::SSSETCOLWIDTH(hview, 3, 3, 2288, 0);
    for (std::int16_t col = 4; col <= 6; ++col)
        result = engine::SSSETCOLWIDTH(hview, col, col, 3202, 0);
    result = engine::SSSETALLOWEDITHEADERS(hview, 0);
    return result.code;
}
