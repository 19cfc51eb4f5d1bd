#include <algorithm>
#include <vector>

#include "engine/api/engine_calls.h"
#include "ledger/result_code.h"
#include "ledger/velm_api.h"
#include "platform/core/font.h"

namespace {

// Column A's width in the engine's units (1/256 of a 7-pixel character):
// the standard 2288, or more where the widest M/D/YYYY date (12/28/2026) in
// the ledger's font (Arial 10) would not fit with the cell's margins.
std::int16_t dateColumnWidth() {
    const std::vector<int> widths = platform::GetCharWidths(platform::FontOfPoints("Arial", 10));
    if (widths.size() < 256) return 2288;
    int digit = 0;
    for (char c = '0'; c <= '9'; ++c)
        digit = std::max(digit, widths[static_cast<unsigned char>(c)]);
    constexpr int kCellMargins = 6;  // pixels left and right of a cell's text, and its gridline
    const int pixels = 8 * digit + 2 * widths['/'] + kCellMargins;
    return static_cast<std::int16_t>(std::max(2288, (pixels * 256 + 6) / 7));
}

}  // namespace

std::int16_t VELMLabelColHdrs(engine::SSHandle hview) {
    const char* headings[6] = {"A: Date",  "B: Description", "C: Code",
                               "D: Debit", "E: Adj Debit",   "F: Credit"};
    ledger::FirstFailure result;
    for (std::int16_t col = 1; col <= 6; ++col)
        result = engine::SSSETCOLTEXT(hview, col, headings[col - 1]);
    result = engine::SSSETCOLWIDTH(hview, 1, 1, dateColumnWidth(), 0);
    result = engine::SSSETCOLWIDTH(hview, 2, 2, 6370, 0);
    result = engine::SSSETCOLWIDTH(hview, 3, 3, 2288, 0);
    for (std::int16_t col = 4; col <= 6; ++col)
        result = engine::SSSETCOLWIDTH(hview, col, col, 3202, 0);
    result = engine::SSSETALLOWEDITHEADERS(hview, 0);
    return result.code;
}
